// A tournament match as the match engine reports it: counted as the match starts, and, when the
// player leaves it, reported with the points so far before the tournament screen opens. Any other
// match reports nothing to the tournament.
#include <gtest/gtest.h>

#include "foundation/ui/ui_state.hpp"
#include "match_fixture.hpp"

namespace match {
namespace {

class RecordingTournament : public TournamentMatches {
 public:
  void StartTournamentMatch() override { ++started; }
  void CompleteTournamentMatch(int points) override { completed.push_back(points); }
  int started = 0;
  std::vector<int> completed;
};

class TournamentMatchTest : public testing::MatchTest {
 protected:
  TournamentMatchTest() { Rebuild({.menuState = &menu, .tournamentsState = &tournaments}, &tournament); }
  ~TournamentMatchTest() override { EndController(); }

  void Start(bool isTournament) {
    SeedDeal({{6, 6}, {1, 2}, {3, 4}, {5, 5}, {0, 1}, {2, 3}, {4, 6}},
             {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {0, 2}, {1, 3}}, true);
    game.Activate();
    settings.SetCurrentMode(EMode::Draw, true, false, isTournament, false, std::nullopt);
    gameplay->Init();
    ASSERT_TRUE(RunUntilTurn());
  }
  void Leave() {
    gameplay->OnExitEvent();
    Frames(120);
  }

  foundation::UIStatePopup empty{"empty"};
  foundation::UISystem ui{empty, shortcuts};
  foundation::UIState game{"game", &ui};
  foundation::UIState menu{"home", &ui};
  foundation::UIState tournaments{"tournament", &ui};
  RecordingTournament tournament;
};

TEST_F(TournamentMatchTest, ATournamentMatchCountsAtItsStartAndReportsItsPointsWhenLeft) {
  Start(true);
  EXPECT_EQ(tournament.started, 1);
  Human().AddPoints(35);
  Leave();
  EXPECT_EQ(tournament.completed, std::vector<int>{35});
  EXPECT_EQ(ui.CurrentState(), &tournaments);
}

TEST_F(TournamentMatchTest, AnOrdinaryMatchReportsNothingToTheTournament) {
  Start(false);
  Leave();
  EXPECT_EQ(tournament.started, 0);
  EXPECT_TRUE(tournament.completed.empty());
  EXPECT_EQ(ui.CurrentState(), &menu);
}

}  // namespace
}  // namespace match
