/*
 * Builds the profile screen and its result slots by hand under the root node and checks what they
 * display. Slots read a list of last games that `profile.MatchEnd` writes, while the screen passes
 * names and resets on to `profile` and shows its values in labels. Nothing here activates the
 * widgets for the tests, so they call Activated themselves, and the labels are read after that.
 */
#include "profile/ui/profile_screen.hpp"
#include "engine/text/label.hpp"
#include "engine/ui/input_field.hpp"
#include "profile/ui/game_stats_indicator.hpp"
#include "profile_fixture.hpp"

namespace profile {
namespace {

class ProfileScreenTest : public testing::ProfileTest {
 protected:
  // Refers to parts that live in the node tree, so a Slot is usable only as long as its nodes are.
  struct Slot {
    engine::Label& number;
    engine::Node& won;
    engine::Node& lost;
    UI_ProfileGameStatsIndicator& indicator;
  };

  // The index counts from 0 and is the place in `results`, while the label counts from 1: index 0
  // shows "1" and index 9 shows "10".
  Slot MakeSlot(int index, foundation::IntArrayVariable& results) {
    auto& node = Root().AddChild("slot");
    auto& number = node.AddChild("number").Add<engine::Label>(textSystem);
    auto& won = node.AddChild("won");
    auto& lost = node.AddChild("lost");
    auto& indicator =
        node.Add<UI_ProfileGameStatsIndicator>(index, UI_ProfileGameStatsIndicator::Views{number, won, lost}, results);
    return {number, won, lost, indicator};
  }

  engine::Label& MakeLabel() { return Root().AddChild("label").Add<engine::Label>(textSystem); }

  engine::TextSystem textSystem{engine.Textures()};
};

TEST_F(ProfileScreenTest, ASlotShowsItsNumberAndTheResultRecordedInIt) {
  stored.drawLastGames.SetValue(EmptyLastGames());
  auto first = MakeSlot(0, stored.drawLastGames);
  auto second = MakeSlot(1, stored.drawLastGames);
  first.indicator.Activated();
  second.indicator.Activated();
  EXPECT_EQ(first.number.VisibleText(), "1");
  EXPECT_FALSE(first.won.ActiveSelf());
  EXPECT_FALSE(first.lost.ActiveSelf());
  profile.MatchEnd(true, rules::EMode::Draw);
  profile.MatchEnd(false, rules::EMode::Draw);
  // The slots are not activated again after the matches; one frame must be enough for them to
  // follow the changed list.
  Frames(1);
  EXPECT_TRUE(first.won.ActiveSelf());
  EXPECT_FALSE(first.lost.ActiveSelf());
  EXPECT_TRUE(second.lost.ActiveSelf());
  first.indicator.Deactivated();
  second.indicator.Deactivated();
}

TEST_F(ProfileScreenTest, AnEmptyListOfResultsIsTenEmptySlots) {
  // The list has no elements at all here, unlike EmptyLastGames() with its ten of -1. Slot 9 then
  // has no element to read and must show neither mark.
  stored.blockLastGames.SetValue({});
  auto last = MakeSlot(9, stored.blockLastGames);
  last.indicator.Activated();
  EXPECT_EQ(last.number.VisibleText(), "10");
  EXPECT_FALSE(last.won.ActiveSelf());
  EXPECT_FALSE(last.lost.ActiveSelf());
  // Recording fills it as a fresh list, so that it keeps ten results and not one.
  for (int i = 0; i < 3; ++i) profile.MatchEnd(true, rules::EMode::Block);
  // Three wins give three 1s followed by seven -1s.
  std::vector<int> expected = EmptyLastGames();
  std::fill_n(expected.begin(), 3, 1);
  EXPECT_EQ(stored.blockLastGames.Value(), expected);
  last.indicator.Deactivated();
}

TEST_F(ProfileScreenTest, TheNameFieldKeepsATrimmedNameAndIgnoresOneOfWhiteSpace) {
  auto& field = Root().AddChild("name").Add<engine::ui::InputField>(engine.GetInput());
  std::vector<engine::Label*> labels;
  // The screen takes five labels; the first one shows the games played.
  for (int i = 0; i < 5; ++i) labels.push_back(&MakeLabel());
  foundation::PopupEvent popupEvent;
  auto& screen = Root().AddChild("profile").Add<UI_ProfileScreen>(
      UI_ProfileScreen::Services{profile, stored, popupEvent, [] {}},
      UI_ProfileScreen::Views{field, *labels[0], *labels[1], *labels[2], *labels[3], *labels[4]});
  Frames(1);
  // The raw text goes straight to CommitName, with no typing simulated. The screen must write the
  // result back, or the field would keep the blanks around the name.
  screen.CommitName("  Ana  ");
  EXPECT_EQ(profile.Name(), "Ana");
  EXPECT_EQ(field.Text(), "Ana");
  screen.CommitName(" \t ");
  EXPECT_EQ(profile.Name(), "Ana");
  EXPECT_EQ(field.Text(), "Ana") << "the field shows the name kept";
  screen.CommitName("Ana");
  EXPECT_EQ(analytics.events, std::vector<std::string>{"profile_name_changed"}) << "an unchanged name is no change";
}

TEST_F(ProfileScreenTest, TheStatisticsAreResetOnlyOnceThePlayerConfirms) {
  auto& field = Root().AddChild("name").Add<engine::ui::InputField>(engine.GetInput());
  std::vector<engine::Label*> labels;
  for (int i = 0; i < 5; ++i) labels.push_back(&MakeLabel());
  foundation::PopupEvent popupEvent;
  std::vector<foundation::GenericPopupButton> buttons;
  // Stands in for the popup. The buttons are copied out of the event because their actions are run
  // later, after the event has returned.
  auto asked = popupEvent.Subscribe([&](const std::string&, const std::string&,
                                        const std::vector<foundation::GenericPopupButton>& shown) { buttons = shown; });
  int backs = 0;
  auto& screen = Root().AddChild("profile").Add<UI_ProfileScreen>(
      UI_ProfileScreen::Services{profile, stored, popupEvent, [&] { ++backs; }},
      UI_ProfileScreen::Views{field, *labels[0], *labels[1], *labels[2], *labels[3], *labels[4]});
  profile.MatchEnd(true, rules::EMode::Draw);
  screen.Activated();
  EXPECT_EQ(labels[0]->VisibleText(), "1");
  // Asking only raises the popup. Button 0 cancels and button 1 confirms, and each of them also
  // calls the back callback, hence two backs at the end.
  screen.AskToResetStats();
  ASSERT_EQ(buttons.size(), 2u);
  buttons[0].action();
  EXPECT_EQ(stored.gamesPlayed.Value(), 1) << "cancel keeps the statistics";
  buttons[1].action();
  EXPECT_EQ(stored.gamesPlayed.Value(), 0);
  EXPECT_EQ(backs, 2);
  // The label is read after a fresh activation, which has to replace the "1" of the first one.
  screen.Activated();
  EXPECT_EQ(labels[0]->VisibleText(), "0");
}

}  // namespace
}  // namespace profile
