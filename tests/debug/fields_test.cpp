/*
 * Checks a text field and a dropdown built from code by using them as a player would. Build wraps
 * the elements in a screen, instantiates it under the scene root and steps once, so controls can
 * be found and tapped only after it. Input goes through the engine, and a further step lets the
 * controls act on it.
 */
#include <gtest/gtest.h>

#include "debug/ui/fields.hpp"
#include "debug/ui/layout.hpp"
#include "engine/ui/ui_fixture.hpp"

namespace debug::ui {
namespace {

class FieldsTest : public engine::testing::UiTest {
 protected:
  void Build(Children children) {
    // The type is written with its namespace because, inside the fixture, plain Screen means the
    // inherited function that the tap below uses.
    screen = Make<debug::ui::Screen>(ScreenParts{.name = "screen",
                                                 .text = &text,
                                                 .textures = &engine.Textures(),
                                                 .input = &engine.GetInput(),
                                                 .children = std::move(children)});
    screen->Instantiate(Root());
    Step();
  }

  // Declared before the screen, which holds a pointer to it, so that it is destroyed after the
  // screen.
  engine::TextSystem text{engine.Textures(), DOMINOES_FONT_DIR};
  std::shared_ptr<debug::ui::Screen> screen;
};

TEST_F(FieldsTest, AnInputFieldTellsWhatWasTypedWhenTheEditEnds) {
  std::vector<std::string> ended;
  auto field = Make<InputField>(InputFieldParts{
      .name = "input field",
      .placeholder = "Enter text...",
      .vectors = {.anchorMin = glm::vec2(0.5f), .anchorMax = glm::vec2(0.5f), .sizeDelta = glm::vec2(600, 120)},
      .onEndEdit = [&ended](const std::string& typed) { ended.push_back(typed); }});
  Build({field});
  ASSERT_TRUE(events->FindControl("input field"));
  // The tap gives the field the focus; without it the text would have nowhere to go.
  Tap(events->FindControl("input field")->Center());
  engine.GetInput().Text("42");
  Step();
  // The field is 120 high about the centre, so this tap falls outside it and ends the edit, which
  // is when the callback runs.
  Tap(Screen({0, 700}));
  EXPECT_EQ(ended, std::vector<std::string>{"42"});
}

TEST_F(FieldsTest, ADropdownWithNoOptionsSaysSoAndShowsThreeRowsOfItsDefaultHeight) {
  auto dropdown = Make<Dropdown>(DropdownParts{.name = "dropdown"});
  Build({dropdown});
  EXPECT_EQ(dropdown->SceneObject().SizeDelta(), Dropdown::kDefaultSize);
  // The empty list stays empty for the caller, while the native control gets one row with the
  // notice.
  dropdown->SetOptions({});
  EXPECT_TRUE(dropdown->GetOptions().empty());
  EXPECT_EQ(dropdown->NativeDropdown().Options(), std::vector<std::string>{Dropdown::kNoOptions});
  // Four options are one more than the list shows at once, so the height below proves the limit of
  // three rows.
  dropdown->SetOptions({"a", "b", "c", "d"});
  dropdown->NativeDropdown().Open();
  Step();
  auto* list = dropdown->NativeDropdown().List();
  ASSERT_TRUE(list);
  EXPECT_FLOAT_EQ(list->Child(0).Size().y, 3 * Dropdown::kDefaultRow.y);
}

}  // namespace
}  // namespace debug::ui
