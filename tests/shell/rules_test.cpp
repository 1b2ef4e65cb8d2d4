/*
 * Checks that the popup before a match and the how to play popup show the rules for the right
 * mode. Both read the mode through a callback into the fixture, so a test sets the mode first and
 * opens the popup afterwards.
 */
#include <gtest/gtest.h>

#include "foundation/variables/serializers.hpp"
#include "shell/rules/how_to_play.hpp"
#include "shell/rules/match_enter.hpp"
#include "shell/shell_fixture.hpp"

namespace shell {
namespace {

class RulesTest : public testing::ShellTest {
 protected:
  RulesTest() {
    for (auto* state : {&enterState, &howState}) state->SetSystem(&ui);
    enter = &BuildMatchEnterPopup(kit, *canvas, ui, enterState,
                                  {.currentMode = [this] { return mode; },
                                   .pages = {engine.GetInput(), engine.GetClock(), {}, &ui, &enterState},
                                   .startMatch = [this] { ++starts; }});
    how = &BuildHowToPlayPopup(kit, *canvas, ui, howState, [this] { return mode; }, playing);
  }

  // The pages of how to play that show, by name.
  std::vector<std::string> ShownPages() {
    // The pages are siblings, so the parent of the general page gives them all. The result follows
    // child order, and a page counts as shown by its own active flag.
    std::vector<std::string> shown;
    auto& slot = *Find(how->GetNode(), "general")->Parent();
    for (size_t i = 0; i < slot.ChildCount(); ++i) {
      if (slot.Child(i).ActiveSelf()) shown.push_back(slot.Child(i).Name());
    }
    return shown;
  }

  foundation::UIStatePopup enterState{"match_enter"}, howState{"how_to_play"};
  foundation::BoolVariable playing{registry, {"playing", "is_gameplay_active"}, false};
  match::EMode mode = match::EMode::Draw;
  UIMatchEnter* enter = nullptr;
  UI_HowToPlayPopup* how = nullptr;
  int starts = 0;
};

TEST_F(RulesTest, TheRulesBeforeAMatchShowTheChosenModeOnly) {
  struct Case {
    match::EMode mode;
    // The index of the mode's view among its siblings; with Draw, for example, only child 1 may be
    // active.
    int view;
  };
  for (auto c : {Case{match::EMode::AllFives, 0}, Case{match::EMode::Draw, 1}, Case{match::EMode::Block, 2}}) {
    mode = c.mode;
    Open(enterState);
    auto* selected = enter->SelectedScrollView();
    auto& views = *selected->GetNode().Parent();
    for (size_t i = 0; i < views.ChildCount(); ++i) {
      EXPECT_EQ(views.Child(i).ActiveSelf(), static_cast<int>(i) == c.view) << i;
    }
    EXPECT_TRUE(selected->Activated());
    // The popup is closed and given time to leave, so the next mode is met by a fresh opening.
    ui.OnBack();
    Step(30);
  }
}

TEST_F(RulesTest, TheTitleNamesTheModeAndContinueStartsTheMatchOnceThePopupIsGone) {
  mode = match::EMode::Draw;
  language.SetValue(foundation::Language::Arabic);
  // The language changes before the popup opens, so the title must come from the Arabic entry for
  // the mode's key.
  Frames(2);
  Open(enterState);
  EXPECT_TRUE(events->FindControl("continue"));
  std::vector<engine::Label*> labels;
  canvas->GetInChildren(labels, true);
  EXPECT_TRUE(std::ranges::any_of(labels, [](auto* label) { return label->VisibleText() == "السحب"; }));
  ASSERT_TRUE(Tap("continue"));
  EXPECT_EQ(starts, 1);
  // The empty popup stands for no popup at all.
  EXPECT_EQ(&ui.GetLastPopup(), &empty);
}

TEST_F(RulesTest, HowToPlayShowsTheMatchsModeDuringAMatchAndTheGeneralRulesOtherwise) {
  Open(howState);
  // The mode is already Draw here, but without a running match it is ignored.
  EXPECT_EQ(ShownPages(), std::vector<std::string>{"general"});
  ui.OnBack();
  Step(30);
  playing.SetValue(true);
  mode = match::EMode::Block;
  Open(howState);
  EXPECT_EQ(ShownPages(), std::vector<std::string>{"block"});
}

}  // namespace
}  // namespace shell
