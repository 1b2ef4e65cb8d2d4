/*
 * Builds toggles, a checkbox and scrolls from code and checks both their behaviour and the nodes
 * they create. Build puts them on a screen and steps once; after that TapOn finds a control by
 * name and taps its centre, and Find looks up inner nodes that have no accessor in these tests.
 * Callbacks append to local lists, so a test can tell a change that was announced from one that
 * was silent.
 */
#include <gtest/gtest.h>

#include "debug/ui/scrolls.hpp"
#include "debug/ui/toggles.hpp"
#include "engine/ui/ui_fixture.hpp"

namespace debug::ui {
namespace {

class CodeBuiltTest : public engine::testing::UiTest {
 protected:
  void Build(Children children) {
    screen = Make<debug::ui::Screen>(
        ScreenParts{.name = "screen", .text = &text, .textures = &engine.Textures(), .children = std::move(children)});
    screen->Instantiate(Root());
    Step();
  }
  // The first node of that name at or below `node`.
  static engine::Node* Find(engine::Node& node, std::string_view name) {
    // The node itself is tested first, then its subtrees in child order, so the first match in
    // depth-first order wins. Inactive nodes are visited too, which the hidden checkmark needs.
    if (node.Name() == name) return &node;
    for (size_t i = 0; i < node.ChildCount(); ++i) {
      if (auto* found = Find(node.Child(i), name)) return found;
    }
    return nullptr;
  }
  void TapOn(const std::string& name) {
    auto control = events->FindControl(name);
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_TRUE(control) << name;
    Tap(control->Center());
  }

  engine::TextSystem text{engine.Textures(), DOMINOES_FONT_DIR};
  std::shared_ptr<debug::ui::Screen> screen;
};

TEST_F(CodeBuiltTest, AToggleButtonFlipsByItselfUnlessItWasGivenAClick) {
  std::vector<bool> told;
  int clicks = 0;
  auto flips =
      Make<ToggleButtonWithText>(ToggleButtonWithTextParts{.onToggled = [&told](bool on) { told.push_back(on); },
                                                           .text = "Flip",
                                                           .name = "flips",
                                                           .vectors = {.anchorPosition = glm::vec2(0, 300)}});
  auto clicked =
      Make<ToggleButtonWithText>(ToggleButtonWithTextParts{.onToggled = [&told](bool on) { told.push_back(on); },
                                                           .initialState = true,
                                                           .text = "Click",
                                                           .onClick = [&clicks] { ++clicks; },
                                                           .name = "clicked",
                                                           .vectors = {.anchorPosition = glm::vec2(0, -300)}});
  Build({flips, clicked});
  // With no onClick the tap flips the state from off to on and tells true.
  TapOn("flips");
  EXPECT_TRUE(flips->IsActive());
  TapOn("clicked");
  EXPECT_TRUE(clicked->IsActive()) << "a given click leaves the state";
  EXPECT_EQ(clicks, 1);
  // The first call repeats the present state and the second changes it, with both values of the
  // second argument. Neither adds to the list, which keeps the single entry from the tap.
  flips->SetState(true, true);
  flips->SetState(false, false);
  EXPECT_EQ(told, std::vector<bool>{true}) << "only a change by the user is told";
}

TEST_F(CodeBuiltTest, ACheckboxStartsAsItWasBuiltAndATapAnywhereOnItFlipsIt) {
  std::vector<bool> values;
  auto toggle = Make<Toggle>(ToggleParts{
      .label = "Sound",
      .name = "sound",
      .vectors = {.anchorMin = glm::vec2(0.5f), .anchorMax = glm::vec2(0.5f), .sizeDelta = glm::vec2(600, 120)},
      .onValueChanged = [&values](bool on) { values.push_back(on); }});
  Build({toggle});
  // The checkmark is looked up once and its node is kept: the tap switches it on and does not
  // replace it.
  auto* checkmark = Find(toggle->SceneObject(), "checkmark");
  ASSERT_TRUE(checkmark);
  EXPECT_FALSE(checkmark->ActiveSelf());
  TapOn("click detector");
  EXPECT_TRUE(checkmark->ActiveSelf());
  EXPECT_EQ(values, std::vector<bool>{true});
}

TEST_F(CodeBuiltTest, AScrollHoldsItsChildrenInItsContentWithItsBarAtTheSide) {
  auto column = Make<VerticalScroll>(VerticalScrollParts{.name = "column", .spacing = 10});
  // Added before Build, so the scroll has to keep the child until it is instantiated and then
  // place it in the content.
  column->AddChild(Make<Element>(ElementParts{.name = "row"}));
  auto row = Make<HorizontalScroll>(HorizontalScrollParts{.name = "row", .spacing = 10});
  Build({column, row});
  auto& content = column->Content().SceneObject();
  EXPECT_EQ(content.Name(), "content");
  // Only the added row counts here; the scrollbar and viewport lie outside the content.
  EXPECT_EQ(content.ChildCount(), 1u);
  auto* bar = Find(column->SceneObject(), "scrollbar");
  ASSERT_TRUE(bar);
  EXPECT_FLOAT_EQ(bar->Size().x, kScrollWidth);
  auto* viewport = Find(row->SceneObject(), "viewport");
  ASSERT_TRUE(viewport);
  // The bar of a horizontal scroll takes its thickness from the height, so the viewport is lower
  // than the scroll by just that much.
  EXPECT_FLOAT_EQ(row->SceneObject().Size().y - viewport->Size().y, kScrollWidth);
}

}  // namespace
}  // namespace debug::ui
