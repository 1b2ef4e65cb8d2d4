/*
 * Drives scroll views with simulated finger drags and checks where their content moves, stops or
 * springs back. The fixture puts 1200 units of content in a 400 unit viewport, which leaves 800
 * units to scroll: ContentY runs from 0 to 800 while Position runs from 0 to 1. Touches pass
 * through the engine's input and are stepped frame by frame, so a test that needs a glide or
 * spring to finish must run further frames before it reads the result.
 */
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/ui_fixture.hpp"

namespace engine::testing {
namespace {

class ScrollViewTest : public UiTest {
 protected:
  ScrollViewTest() {
    Node& viewport = Box(*canvas, "list", {0, 0}, {400, 400});
    view = &viewport.Add<ui::ScrollView>();
    content = &viewport.AddChild("content");
    // Anchor and pivot both sit on the top edge, so the anchored y is the distance scrolled: 0 at
    // the top, 1200 - 400 = 800 at the bottom.
    content->SetLayout({.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .sizeDelta = {0, 1200}});
    view->SetContent(*content);
    // One frame with its layout gives the nodes their sizes before a test drags or reads them.
    Step();
  }
  float ContentY() const { return content->AnchoredPosition().y; }

  ui::ScrollView* view;
  Node* content;
};

TEST_F(ScrollViewTest, FlingGlidesSlowsAndStops) {
  // The finger moves 20 units up in each of five frames, so it is still moving at the release and
  // leaves the view a speed.
  Drag(Screen({0, -100}), Screen({0, 0}), 5);
  float released = ContentY();
  float speed = view->Velocity();
  ASSERT_GT(speed, 0);
  float lastStep = 1e9f;
  float last = released;
  // The cap of 600 frames keeps a glide that never stops from hanging the test; the check of the
  // velocity below then fails instead.
  for (int frame = 0; frame < 600 && view->Velocity() != 0; ++frame) {
    Step();
    float step = ContentY() - last;
    EXPECT_LE(step, lastStep + 1e-3f);
    lastStep = step;
    last = ContentY();
  }
  EXPECT_EQ(view->Velocity(), 0);
  EXPECT_GT(ContentY(), released) << "it glides on after the release";
  EXPECT_LE(ContentY(), 800 + 1e-3f);
  float resting = ContentY();
  Step(30);
  EXPECT_EQ(ContentY(), resting);
}

TEST_F(ScrollViewTest, PulledPastAnEndItStretchesAndSpringsBack) {
  struct Case {
    float pull;      // canvas units the finger moves up
    float position;  // where the view comes to rest
  };
  for (auto [pull, position] : {Case{-300, 0}, Case{1500, 1}}) {
    Drag(Screen({0, 0}), Screen({0, pull}), 10, false);
    // The distance past the end being pulled at: measured from 0 for the pull down and from 800
    // for the pull up. The finger is still down, so nothing has sprung back yet. For the pull of
    // -300 the stretch must stay under 200.
    float stretched = ContentY() - position * 800;
    EXPECT_NE(stretched, 0);
    EXPECT_LT(std::abs(stretched), std::abs(pull) - 100) << "the pull meets resistance";
    engine.GetInput().Release(0, Screen({0, pull}));
    RunFor(1.5);
    EXPECT_NEAR(view->Position(), position, 1e-3) << "pull " << pull;
    EXPECT_EQ(view->Velocity(), 0);
  }
}

TEST_F(ScrollViewTest, DraggingFromAButtonScrollsWithoutClicking) {
  // The content's centre lies 600 below its top, so 450 above it is 150 below the top. The
  // viewport's top is at 200, which puts the row at 50, just where the drag starts.
  AddButton(*content, "row", {0, 450});
  view->SetPosition(0);
  Drag(Screen({0, 50}), Screen({0, 250}), 10);
  EXPECT_EQ(clicks[0], 0);
  EXPECT_GT(view->Position(), 0.1f);
}

TEST_F(ScrollViewTest, PositionMapsToTheContentRange) {
  view->SetPosition(0.5f);
  EXPECT_NEAR(ContentY(), 400, 1e-3);
  EXPECT_NEAR(view->Position(), 0.5f, 1e-4);
}

TEST_F(ScrollViewTest, ClampedEndsStopTheContentDead) {
  view->movement = ui::ScrollView::Movement::Clamped;
  Drag(Screen({0, 0}), Screen({0, -300}), 10, false);
  EXPECT_NEAR(ContentY(), 0, 1e-3);
  engine.GetInput().Release(0, Screen({0, -300}));
  Step();
  // A fast fling of 100 units a frame from the top; the glide that follows may reach the end at
  // 800 but not pass it.
  Drag(Screen({0, -150}), Screen({0, 150}), 3);
  RunFor(3);
  EXPECT_LE(ContentY(), 800);
  EXPECT_GE(view->Position(), 0);
  EXPECT_LE(view->Position(), 1);
}

TEST_F(ScrollViewTest, ScrollbarHandleShowsTheVisiblePart) {
  Node& bar = view->GetNode().AddChild("bar");
  bar.SetLayout({.anchorMin = {1, 0}, .anchorMax = {1, 1}, .pivot = {1, 0.5f}, .sizeDelta = {25, 0}});
  Node& handle = bar.AddChild("handle");
  view->SetScrollbar(bar, handle);
  struct Case {
    float position;
    glm::vec2 anchors;  // bottom and top of the handle along the bar
  };
  // The handle covers 400 / 1200 = 1/3 of the bar. Anchors count from the bottom, so position 0
  // puts it between 2/3 and 1, and position 1 between 0 and 1/3.
  for (auto [position, anchors] : {Case{0, {2 / 3.0f, 1}}, Case{1, {0, 1 / 3.0f}}, Case{0.5f, {1 / 3.0f, 2 / 3.0f}}}) {
    view->SetPosition(position);
    Step();
    EXPECT_NEAR(handle.Layout().anchorMin.y, anchors.x, 1e-4) << position;
    EXPECT_NEAR(handle.Layout().anchorMax.y, anchors.y, 1e-4) << position;
  }
  // 300 units fit into the viewport's 400, so nothing is left to scroll.
  content->SetSizeDelta({0, 300});
  Step();
  EXPECT_FALSE(bar.ActiveSelf()) << "no bar while everything fits";
}

TEST_F(ScrollViewTest, ViewportClipsWhatItsContentDraws) {
  ui::ScreenMetrics screen;
  Camera& camera = Root().AddChild("camera").Add<Camera>();
  camera.SetOrthographicSize(screen.OrthographicSize());
  camera.SetScreenSize(screen.pixels);
  DrawList list;
  DrawContext context{list, engine.Textures(), engine.Meshes(), camera};
  CollectDrawList(Root(), context);
  // The content has no graphic, so the list holds just the clip's push and its pop.
  ASSERT_EQ(list.Items().size(), 2u);
  EXPECT_EQ(list.Items()[0].kind, DrawList::Kind::PushClip);
  // The clip is left, top, width and height in pixels: the screen's centre is (540, 960), and half
  // of 400 taken off gives (340, 760).
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(list.Items()[0].clip[i], glm::vec4(340, 760, 400, 400)[i], 1e-3);
  EXPECT_EQ(list.Items()[1].kind, DrawList::Kind::PopClip);
}

TEST_F(ScrollViewTest, HorizontalViewScrollsAlongX) {
  Node& viewport = Box(*canvas, "row", {0, 600}, {400, 200});
  auto& row = viewport.Add<ui::ScrollView>(ui::ScrollView::Axis::Horizontal);
  Node& strip = viewport.AddChild("strip");
  strip.SetLayout({.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}, .sizeDelta = {1000, 0}});
  row.SetContent(strip);
  Drag(Screen({100, 600}), Screen({-200, 600}), 10);
  RunFor(2);
  EXPECT_GT(row.Position(), 0.3f);
  // The range is 1000 - 400 = 600, and the strip moves left, so x falls from 0 to -600 as the
  // position rises to 1.
  EXPECT_NEAR(strip.AnchoredPosition().x, -600 * row.Position(), 1e-3);
  EXPECT_EQ(strip.AnchoredPosition().y, 0);
  Drag(Screen({-100, 600}), Screen({150, 600}), 5);
  RunFor(2);
  EXPECT_NEAR(row.Position(), 0, 1e-3) << "flung past the start it settles there";
}

}  // namespace
}  // namespace engine::testing
