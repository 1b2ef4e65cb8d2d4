// The tournament screen's texts: the entry's cost and label, the title's word and size, and the
// previous tournament's badge text, shown as the texts give it in every language.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/canvas.hpp"
#include "events/tournaments/tournament_screen.hpp"
#include "profile/profile_fixture.hpp"
#include "widgets/type.hpp"

namespace events {
namespace {

// Texts as a language gives them: the names' first words carry a comma, and the badge is Arabic.
const std::map<std::string, std::string, std::less<>> kTexts{
    {"tournament_one", "Sunrise, the bay's cup"},
    {"tournament_two", "Harbour"},
    {"tournament_one_text", "لعبت في كأس الشروق"},
    {"tournament_badge_context", "{0}"},
    {"entry_cost", "{0}"},
};

// Builds the screen on a live tournament system and opens it at the first of two tournaments, with
// an entry cost of 200. Tests then change the stored variables, ask for an update and read the
// layout. One popup state serves as the rewards, the final rewards, the shop and the missing
// connection, since no test here looks at which of these opens.
class TournamentScreenTest : public profile::testing::WithScreens<profile::testing::ProfileTest> {
 protected:
  TournamentScreenTest() {
    variables.unlockLevel.SetValue(1);
    variables.tournamentCost.SetValue(200);
    variables.tournaments.SetValue({.tournaments = {"tournament_one", "tournament_two"}, .config = {}});
    canvas = &Root().AddChild("canvas");
    canvas->Add<engine::ui::Canvas>(0);
    screen = &BuildTournamentScreen(kit, *canvas,
                                    {.tournaments = system,
                                     .entry = entry,
                                     .trophies = trophies,
                                     .ui = ui,
                                     .screenState = screenState,
                                     .rewardsState = rewardsState,
                                     .finalRewardsState = rewardsState,
                                     .homeState = home,
                                     .shopState = rewardsState,
                                     .noConnectionState = rewardsState,
                                     .trophiesState = &trophiesState,
                                     .localizer = localizer,
                                     .audio = audio});
    // The system is brought up to date before the screen opens, so that the first view already has
    // a tournament to show.
    system.Update();
    screenState.Activate();
    Step(2);
  }

  const TournamentScreenLayout& Layout() const { return screen->Layout(); }
  // Reads the label's own flag, not its parents', so the answer is about the label alone.
  bool LabelShown() const { return Layout().qualify.label->GetNode().ActiveSelf(); }
  // Moves to the tournament that follows the given number of finished ones: with 1, the second
  // name is current and the first is the previous. The stored data is emptied so that nothing of
  // the old tournament's progress carries over, and the view is refreshed last, once the system
  // has taken in the change.
  void NextTournament(int played) {
    variables.tournamentsPlayed.SetValue(played);
    variables.tournamentData.SetValue({});
    system.Update();
    screen->UpdateView();
  }

  foundation::BoolVariable tournamentsActive{registry, Key("tournaments_active"), true};
  TournamentsVariables variables{registry, remote, tournamentsActive};
  TournamentsSystem system{variables, clock, stored.achievedLevel, nullptr};
  TournamentsEntry entry{system, inventory.Coins(), [] { return true; }};
  TournamentsTrophiesData trophies{{{"tournament_one", &art::ui::coin}, {"tournament_two", &art::ui::trophy}}, {}};
  // Gives back the key itself when there is no text for it, so a missing text shows up by its key.
  // The map's transparent comparison lets it be searched by a string_view without building a
  // string.
  foundation::Localizer localizer{[](std::string_view key) {
                                    auto found = kTexts.find(key);
                                    return found == kTexts.end() ? std::string(key) : found->second;
                                  },
                                  nullptr};
  foundation::UIState screenState{"tournament", &ui};
  foundation::UIStatePopup rewardsState{"tournament_rewards", &ui};
  foundation::UIStatePopup trophiesState{"trophies", &ui};
  engine::Node* canvas = nullptr;
  UI_TournamentScreen* screen = nullptr;
};

// In each of the three states exactly one of the cost and the label is active: free shows the
// label, 200 shows the cost, and a cost of 0 brings the label back.
TEST_F(TournamentScreenTest, TheEntryShowsItsCostOnlyWhenDueAndItsLabelWheneverNot) {
  // The first tournament ever is free.
  EXPECT_FALSE(Layout().costRoot.ActiveSelf());
  EXPECT_TRUE(LabelShown());
  variables.tournamentsUnlocked.Add("0");
  NextTournament(1);
  EXPECT_TRUE(Layout().costRoot.ActiveSelf());
  EXPECT_FALSE(LabelShown());
  EXPECT_EQ(Layout().costText.VisibleText(), "200");
  // Free again: the label comes back.
  variables.tournamentCost.SetValue(0);
  screen->UpdateView();
  EXPECT_FALSE(Layout().costRoot.ActiveSelf());
  EXPECT_TRUE(LabelShown());
}

// "Sunrise, the bay's cup" is cut at its first space, which leaves "Sunrise,", and then loses the
// comma. A name of one word, such as "Harbour", stays whole.
TEST_F(TournamentScreenTest, TheTitleIsTheNamesFirstWordWithoutItsCommaAndLarger) {
  EXPECT_EQ(Layout().title.VisibleText(), "Sunrise");
  EXPECT_FLOAT_EQ(Layout().title.Style().size, widgets::Spec(widgets::Type::Title).size * kTitleScale);
}

TEST_F(TournamentScreenTest, TheBadgeShowsThePreviousTournamentsTextAsWritten) {
  // On the first tournament there is no previous one to describe, so the badge stays hidden.
  EXPECT_FALSE(Layout().badgeDescription.GetNode().ActiveSelf());
  NextTournament(1);
  ASSERT_TRUE(Layout().badgeDescription.GetNode().ActiveSelf());
  // Right-to-left text is ordered by the text renderer; the screen never reverses it.
  EXPECT_EQ(Layout().badgeDescription.VisibleText(), kTexts.at("tournament_one_text"));
  EXPECT_EQ(Layout().title.VisibleText(), "Harbour");
}

// With no tournament finished, the previous cup falls back to the current one's picture. After the
// first, the two differ: the trophy is current and the coin is previous.
TEST_F(TournamentScreenTest, TheCupsAreTheCurrentAndThePreviousTournaments) {
  EXPECT_EQ(MainScreenTrophy(system, trophies, false), &art::ui::coin);
  EXPECT_EQ(MainScreenTrophy(system, trophies, true), &art::ui::coin) << "no previous one: the current one";
  NextTournament(1);
  EXPECT_EQ(MainScreenTrophy(system, trophies, false), &art::ui::trophy);
  EXPECT_EQ(MainScreenTrophy(system, trophies, true), &art::ui::coin);
  EXPECT_TRUE(Layout().previousCup.GetNode().ActiveInHierarchy());
  // A name without pictures leaves the cup clear rather than showing another's.
  variables.tournaments.SetValue({.tournaments = {"tournament_none"}, .config = {}});
  NextTournament(2);
  EXPECT_EQ(Layout().cup.color.a, 0);
  EXPECT_EQ(Layout().previousCup.color.a, 0);
}

// A round of many matches shows a mark for each, all within the row.
TEST_F(TournamentScreenTest, EveryMatchOfTheRoundHasItsMark) {
  // Works on a copy of the stored record, so the tournament names are kept and only the round
  // settings change.
  auto record = variables.tournaments.Value();
  record.config.matchesPerRound = {kMostMatchesPerRound, 2, 2, 1};
  record.config.targetScore = {300, 200, 200, 150};
  record.config.matchesDuration = {3600, 3600, 3600, 3600};
  variables.tournaments.SetValue(record);
  screen->UpdateView();
  // The marks need to be laid out before their positions and sizes mean anything.
  Step(1);
  const auto& marks = Layout().matchMarks;
  ASSERT_EQ(static_cast<int>(marks.size()), kMostMatchesPerRound);
  const float half = marks.front()->Parent()->Size().x / 2;
  for (auto* mark : marks) {
    EXPECT_TRUE(mark->ActiveSelf());
    // Positions count from the row's centre, so a mark's outer edge is its distance from there
    // plus half its width. In a row 400 wide, a mark of 20 at 185 ends at 195, within 200. The
    // extra 1 allows for rounding.
    EXPECT_LE(std::abs(mark->LocalPosition().x) + mark->Size().x / 2, half + 1);
  }
}

// A stored record out of step with itself draws, rather than stopping the screen.
TEST_F(TournamentScreenTest, AnInconsistentStoredRecordStillDraws) {
  TournamentData data;
  data.tournamentState = TournamentState::InRound;
  // The config describes four rounds, so 9 points past all of them, and code that used it as an
  // index unchecked would read outside the arrays. The end time lies ahead, so the round does not
  // simply run out, and the players are present but hold only default values.
  data.round = 9;
  data.roundEnd = system.Now() + 3600;
  data.tournamentPlayers.resize(kBracketPlayers);
  variables.tournamentData.SetValue(data);
  EXPECT_NO_THROW({
    system.Update();
    screen->UpdateView();
    Step(2);
  });
  // Not throwing is not enough: the bracket must also be on show.
  EXPECT_TRUE(Layout().bracket.ActiveSelf());
}

// Back from the cabinet to a tournament with nothing to play, the player goes on home.
TEST_F(TournamentScreenTest, TheCabinetClosedOverATournamentInItsCooldownGoesHome) {
  struct Case {
    TournamentState state;
    bool home;
  };
  for (const auto& c : {Case{TournamentState::Unlocked, false}, Case{TournamentState::Cooldown, true}}) {
    auto data = system.Data();
    data.tournamentState = c.state;
    // An hour ahead, so the cooldown cannot end while the test runs.
    data.cooldownEnd = system.Now() + 3600;
    variables.tournamentData.SetValue(data);
    screenState.Activate();
    Step(2);
    trophiesState.Activate();
    Step(2);
    ui.OnBack();
    Seconds(0.1);
    // The way home is not immediate: 0.1 seconds after the back the screen is still current in
    // both cases, and only by 0.4 has the cooldown's case moved on.
    EXPECT_EQ(ui.CurrentState(), &screenState);
    Seconds(0.3);
    EXPECT_EQ(ui.CurrentState(), c.home ? static_cast<const foundation::UIStateBase*>(&home) : &screenState);
  }
}

}  // namespace
}  // namespace events
