/*
 * Builds small trees of boxes under layout groups, runs a frame and compares where the children
 * ended up. Groups place their children during Step, so a change to a group or child shows only
 * after the next one. Expected positions are written from the parent's top left with y down, which
 * PlacedIn works out from node coordinates. The later tests change inputs between frames to check
 * when a layout is redone and from which sizes.
 */
#include "engine/ui/ui_fixture.hpp"

namespace engine::testing {
namespace {

using LayoutGroupTest = UiTest;

// A child's rectangle as (left, top, width, height) from its parent's top left, y down.
glm::vec4 PlacedIn(Node& child) {
  Rect parent = child.Parent()->LocalRect();
  Rect rect = child.LocalRect();
  // LocalRect is relative to the child's own origin, so adding its position gives the lower left
  // corner in the parent's space. Scale and rotation are not taken into account.
  glm::vec2 min = glm::vec2(child.LocalPosition()) + rect.min;
  // The distance from the top is the parent's top less the child's top: with the parent's top at
  // 400 and a child 100 high whose bottom is at 270, that is 400 - 370 = 30.
  return {min.x - parent.min.x, parent.Max().y - (min.y + rect.size.y), rect.size};
}

// Returns the element so that a test can change its sizes between frames, which must cause a new
// layout.
ui::LayoutElement& Element(Node& node, glm::vec2 preferred, glm::vec2 flexible = glm::vec2(-1)) {
  auto& element = node.Add<ui::LayoutElement>();
  element.preferredSize = preferred;
  element.flexibleSize = flexible;
  return element;
}

TEST_F(LayoutGroupTest, VerticalGroupStacksWithPaddingSpacingAndAlignment) {
  Node& list = Box(*canvas, "list", {0, 0}, {500, 800});
  auto& group = list.Add<ui::LayoutGroup>(ui::LayoutGroup::Kind::Vertical);
  group.padding = {.left = 10, .right = 20, .top = 30, .bottom = 40};
  group.spacing = 15;
  group.childAlignment = ui::align::kUpperCenter;
  Node& a = Box(list, "a", {0, 0}, {200, 100});
  Node& b = Box(list, "b", {0, 0}, {300, 50});
  Box(list, "off", {0, 0}, {300, 50}).SetActive(false);
  Node& free = Box(list, "free", {123, 45}, {10, 10});
  // An ignored child keeps the position it was given, while its siblings are stacked as usual.
  free.Add<ui::LayoutElement>().ignoreLayout = true;
  Step();
  // The room between the paddings is 470 wide; children are centred in it.
  EXPECT_EQ(PlacedIn(a), glm::vec4(10 + 135, 30, 200, 100));
  // The second child starts after the top padding, the first child and one spacing: 30 + 100 + 15
  // = 145. Across, (470 - 300) / 2 = 85 is added to the left padding.
  EXPECT_EQ(PlacedIn(b), glm::vec4(10 + 85, 30 + 100 + 15, 300, 50));
  EXPECT_EQ(free.AnchoredPosition(), glm::vec2(123, 45));
}

TEST_F(LayoutGroupTest, HorizontalGroupSharesRoomByFlexibleSize) {
  Node& row = Box(*canvas, "row", {0, 0}, {1000, 200});
  auto& group = row.Add<ui::LayoutGroup>(ui::LayoutGroup::Kind::Horizontal);
  group.padding = {.left = 20, .right = 20, .top = 10, .bottom = 10};
  group.spacing = 10;
  group.controlChildSize = {true, true};
  group.forceExpand = {false, true};
  // This child sets no flexible size, so it stays at its preferred 200 and the other two share
  // what is left over.
  Element(Box(row, "fixed", {0, 0}, {1, 1}), {200, 50});
  Element(Box(row, "one", {0, 0}, {1, 1}), {100, 50}, {1, 0});
  Element(Box(row, "three", {0, 0}, {1, 1}), {100, 50}, {3, 0});
  Step();
  // 960 of room less 20 of spacing and 400 preferred leaves 540: a quarter and three quarters.
  EXPECT_EQ(PlacedIn(row.Child(0)), glm::vec4(20, 10, 200, 180));
  // One quarter of 540 is 135, so the width is 100 + 135 = 235. The last child gets 100 + 405 =
  // 505 and ends at 475 + 505 = 980, exactly at the right padding.
  EXPECT_EQ(PlacedIn(row.Child(1)), glm::vec4(230, 10, 235, 180));
  EXPECT_EQ(PlacedIn(row.Child(2)), glm::vec4(475, 10, 505, 180));
}

TEST_F(LayoutGroupTest, GridFillsRowsOfCells) {
  Node& grid = Box(*canvas, "grid", {0, 0}, {700, 700});
  auto& group = grid.Add<ui::LayoutGroup>(ui::LayoutGroup::Kind::Grid);
  group.padding = {.left = 5, .top = 7};
  group.cellSize = {200, 100};
  group.cellSpacing = {20, 10};
  for (int i = 0; i < 5; ++i) Box(grid, "cell", {0, 0}, {1, 1});
  Step();
  // 695 of width fits three 200-wide cells with 20 between them.
  EXPECT_EQ(PlacedIn(grid.Child(0)), glm::vec4(5, 7, 200, 100));
  EXPECT_EQ(PlacedIn(grid.Child(2)), glm::vec4(445, 7, 200, 100));
  // The fifth cell is the second in the second row: 5 + 220 = 225 across and 7 + 110 = 117 down.
  EXPECT_EQ(PlacedIn(grid.Child(4)), glm::vec4(225, 117, 200, 100));

  // Read from right to left, each row starts in the last column.
  group.rightToLeft = true;
  Step();
  // The order is mirrored within the three columns and not across the box. The block still starts
  // at the left padding, and its last column begins at 5 + 2 * 220 = 445.
  EXPECT_EQ(PlacedIn(grid.Child(0)), glm::vec4(445, 7, 200, 100));
  EXPECT_EQ(PlacedIn(grid.Child(2)), glm::vec4(5, 7, 200, 100));
  EXPECT_EQ(PlacedIn(grid.Child(3)), glm::vec4(445, 117, 200, 100));
}

TEST_F(LayoutGroupTest, FitterSizesToTheGroupAndLayoutRunsOnlyWhenInputsChange) {
  Node& list = Box(*canvas, "list", {0, 0}, {400, 10});
  auto& group = list.Add<ui::LayoutGroup>(ui::LayoutGroup::Kind::Vertical);
  group.spacing = 10;
  group.controlChildSize = {true, true};
  group.forceExpand = {true, false};
  list.Add<ui::ContentSizeFitter>();
  Element(Box(list, "a", {0, 0}, {1, 1}), {-1, 100});
  auto& b = Element(Box(list, "b", {0, 0}, {1, 1}), {-1, 60});
  Step();
  // The fitter replaces the height of 10 by 100 + 10 + 60 = 170 and leaves the width of 400 as it
  // was.
  EXPECT_EQ(list.Size(), glm::vec2(400, 170));
  EXPECT_EQ(PlacedIn(list.Child(1)), glm::vec4(0, 110, 400, 60));

  Step();
  // Nothing changed since the last frame, so no group may be arranged again. The count covers a
  // single frame, as the 1 further down shows.
  EXPECT_EQ(layout.ArrangedCount(), 0);

  b.preferredSize.y = 90;
  Step();
  EXPECT_EQ(layout.ArrangedCount(), 1);
  EXPECT_EQ(list.Size(), glm::vec2(400, 200));

  list.Child(0).SetActive(false);
  Step();
  // An inactive child gives up its spacing along with its height, so 90 is left and not 100.
  EXPECT_EQ(list.Size(), glm::vec2(400, 90));
  EXPECT_EQ(PlacedIn(list.Child(1)), glm::vec4(0, 0, 400, 90));
}

TEST_F(LayoutGroupTest, ExpandedChildrenShrinkBackWithTheirParent) {
  Node& row = Box(*canvas, "row", {0, 0}, {600, 100});
  auto& group = row.Add<ui::LayoutGroup>(ui::LayoutGroup::Kind::Horizontal);
  group.controlChildSize = {true, true};
  group.forceExpand = {true, true};
  Box(row, "a", {0, 0}, {10, 10});
  Box(row, "b", {0, 0}, {10, 10});
  Step();
  // Neither child asks for more than its share, so 600 splits into 300 each and both fill the
  // height.
  EXPECT_EQ(row.Child(1).Size(), glm::vec2(300, 100));
  row.SetSizeDelta({300, 50});
  Step();
  // The group itself wrote 300 into the children. If it took that as the size they want, they
  // could not shrink to 300 / 2 = 150 here.
  EXPECT_EQ(row.Child(1).Size(), glm::vec2(150, 50));
}

}  // namespace
}  // namespace engine::testing
