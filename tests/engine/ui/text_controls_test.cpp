/*
 * Types, taps and drags at input fields, label layouts and dropdowns through the engine's input,
 * then reads the outcome from the controls' values, the labels' visible text and the event
 * system's list of controls. Controls are found by name in that list or by their place on the
 * canvas, and frames must be stepped after building or opening one before it is looked up. The
 * labels of a test share one text system.
 */
#include "engine/text/label.hpp"
#include "engine/text/text_system.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/ui_fixture.hpp"

namespace engine::testing {
namespace {

class TextControlsTest : public UiTest {
 protected:
  Label& AddLabel(Node& parent, std::string name) {
    Node& node = parent.AddChild(std::move(name));
    node.Stretch();
    return node.Add<Label>(text);
  }

  // The tests reach the labels by index, so the order here matters: the text is child 0 and the
  // placeholder child 1. The caret is a child of the text's node.
  ui::InputField& AddField() {
    Node& node = Box(*canvas, "name_field", {0, 0}, {600, 120});
    auto& field = node.Add<ui::InputField>(engine.GetInput());
    field.SetTextLabel(AddLabel(node, "text"));
    field.SetPlaceholder(AddLabel(node, "placeholder"));
    field.SetCaret(node.Child(0).AddChild("caret"));
    return field;
  }

  void Type(std::string_view typed) {
    engine.GetInput().Text(std::string(typed));
    Step();
  }

  TextSystem text{engine.Textures(), DOMINOES_FONT_DIR};
};

TEST_F(TextControlsTest, FieldTakesTypedTextOnlyWhileFocused) {
  auto& field = AddField();
  std::vector<std::string> ended;
  subscriptions += field.endEdit.Subscribe([&](const std::string& t) { ended.push_back(t); });
  Step();
  // Nothing has been tapped yet, so no field has the focus and the text goes nowhere.
  Type("ignored");
  EXPECT_EQ(field.Text(), "");
  EXPECT_TRUE(field.GetNode().Child(1).ActiveSelf()) << "the placeholder shows while empty";

  Tap(Screen({0, 0}));
  ASSERT_TRUE(field.Focused());
  EXPECT_FALSE(field.GetNode().Child(1).ActiveSelf());
  // The two backspaces take away ë and o, leaving Z, to which "é ok" is added. As ë is two bytes
  // in UTF-8, a backspace that removed single bytes would leave a broken character.
  Type("Zoë\b\bé ok\x01");
  EXPECT_EQ(field.Text(), "Zé ok") << "backspace removes whole characters; control characters are dropped";

  // The field reaches 60 units above and below the centre, so a tap at 500 is well outside it.
  Tap(Screen({0, 500}));
  EXPECT_FALSE(field.Focused()) << "a touch elsewhere ends the edit";
  EXPECT_EQ(ended, (std::vector<std::string>{"Zé ok"}));
  Type("more");
  EXPECT_EQ(field.Text(), "Zé ok");
}

TEST_F(TextControlsTest, FieldShowsTagsAsTyped) {
  auto& field = AddField();
  auto* label = field.GetNode().Child(0).Get<Label>();
  Tap(Screen({0, 0}));
  Type("<b>bold</b> <sprite=coin>");
  EXPECT_EQ(field.Text(), "<b>bold</b> <sprite=coin>");
  // A label that read these tags as markup would not show them, so the visible text must match the
  // typed text exactly.
  EXPECT_EQ(label->VisibleText(), "<b>bold</b> <sprite=coin>");
}

TEST_F(TextControlsTest, FieldKeepsToItsLimitAndEndsOnLineBreak) {
  auto& field = AddField();
  field.characterLimit = 4;
  int ends = 0;
  subscriptions += field.endEdit.Subscribe([&](const std::string&) { ++ends; });
  Tap(Screen({0, 0}));
  // The limit counts characters, not bytes: "ab€d" is four characters but six bytes. The e comes
  // over the limit, the line break ends the edit, and xy arrives after the focus is gone.
  Type("ab€de\nxy");
  EXPECT_EQ(field.Text(), "ab€d");
  EXPECT_FALSE(field.Focused());
  EXPECT_EQ(ends, 1);
}

TEST_F(TextControlsTest, LayoutReadsWhatLabelsWant) {
  // The height of 10 is a mere start, which the fitter replaces; the width of 300 is what makes
  // the long label wrap.
  Node& column = Box(*canvas, "column", {0, 0}, {300, 10});
  auto& group = column.Add<ui::LayoutGroup>(ui::LayoutGroup::Kind::Vertical);
  group.controlChildSize = {true, true};
  group.forceExpand = {true, false};
  column.Add<ui::ContentSizeFitter>();
  Label& one = AddLabel(column, "one");
  one.SetText("Hi");
  Label& many = AddLabel(column, "many");
  many.SetWrap(true);
  many.SetText("a text long enough to wrap over a few lines at this width");
  Step();
  float oneLine = one.PreferredSize(0).y;
  EXPECT_NEAR(one.GetNode().Size().y, oneLine, 0.5f);
  EXPECT_GT(many.GetNode().Size().y, 2 * oneLine);
  // No spacing or padding is set, so the column is as high as its two labels together.
  EXPECT_NEAR(column.Size().y, one.GetNode().Size().y + many.GetNode().Size().y, 0.5f);
}

TEST_F(TextControlsTest, DropdownOpensOverEverythingAndChooses) {
  // The button spans -400 to 0, below the centre of the dropdown, so the open list lies over it.
  AddButton(*canvas, "under", {0, -200}, {600, 400});
  Node& node = Box(*canvas, "language", {0, 0}, {400, 120});
  auto& dropdown = node.Add<ui::Dropdown>();
  dropdown.SetOptions({"English", "<b>Deutsch</b>", "العربية"});
  dropdown.SetCaption(AddLabel(node, "caption"));
  std::vector<int> chosen;
  subscriptions += dropdown.valueChanged.Subscribe([&](int v) { chosen.push_back(v); });
  Step();

  // The control is looked up anew at each call, since the options are listed just while the
  // dropdown is open. A failed ASSERT leaves the lambda, not the test.
  auto tapControl = [&](const std::string& name) {
    auto control = events->FindControl(name);
    ASSERT_TRUE(control) << name;
    Tap(control->Center());
  };
  tapControl("language");
  ASSERT_TRUE(dropdown.IsOpen());
  tapControl("language_option_1");
  EXPECT_FALSE(dropdown.IsOpen());
  EXPECT_EQ(chosen, (std::vector<int>{1}));
  EXPECT_EQ(clicks[0], 0) << "the button under the list never heard the tap";
  // The caption shows the option's tags as plain text.
  EXPECT_EQ(node.Child(0).Get<Label>()->VisibleText(), "<b>Deutsch</b>");

  tapControl("language");
  Tap(Screen({0, 800}));
  EXPECT_FALSE(dropdown.IsOpen()) << "a tap beside the list closes it";
  // Closing without a choice reports no value.
  EXPECT_EQ(chosen.size(), 1u);
  Step();
  EXPECT_FALSE(events->FindControl("language_option_0"));
}

TEST_F(TextControlsTest, LongDropdownListScrollsAndOpensUpwardAtTheBottom) {
  // The control's lower edge is at -860 and the screen ends at -960, which leaves 100 units below
  // it.
  Node& node = Box(*canvas, "count", {0, -800}, {400, 120});
  auto& dropdown = node.Add<ui::Dropdown>();
  dropdown.displayedOptions = 3;
  dropdown.SetOptions({"0", "1", "2", "3", "4", "5", "6"});
  Step();
  Tap(events->FindControl("count")->Center());
  ASSERT_TRUE(dropdown.IsOpen());
  std::vector<std::string> rows;
  for (const auto& control : events->Controls()) {
    if (control.name.starts_with("count_option_")) {
      rows.push_back(control.name);
      // The rectangles are in pixels with y running down, and w is the height, so y + w is the
      // row's lower edge. It may pass the control's upper edge by less than a pixel.
      EXPECT_LT(control.rect.y + control.rect.w, ui::ScreenRectOf(node, events->Screen()).y + 1)
          << "with no room below, the list opens above";
    }
  }
  // Rows scrolled out of the list's view are not among the controls, so just the three displayed
  // ones are found.
  EXPECT_EQ(rows, (std::vector<std::string>{"count_option_0", "count_option_1", "count_option_2"}));
  // Pulling the list up brings its last rows into view, where they can be found and tapped.
  Drag(Screen({0, -560}), Screen({0, -100}), 10);
  RunFor(2);
  ASSERT_TRUE(events->FindControl("count_option_6"));
  Tap(events->FindControl("count_option_6")->Center());
  EXPECT_EQ(dropdown.Value(), 6);
}

}  // namespace
}  // namespace engine::testing
