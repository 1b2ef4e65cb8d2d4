/*
 * Drives the summary screen through its public layout and controller and checks what it shows,
 * grants and reports. A typical test builds the screen, shows a record, waits for the rewards
 * panel, collects, and waits again for whatever follows, so the waits mirror the order of the
 * screen's own timed steps. Activating the game state between showings closes the summary, so that
 * the next Show enters it afresh. Interstitials, milestones, counters and first-time steps pile up
 * in the fixture across showings, which is how the tests tell a step that ran once from one that
 * was repeated.
 */
#include <algorithm>

#include "summary_fixture.hpp"

namespace hud {
namespace {

using testing::SummaryTest;
using ESummary = match::SummaryData::ESummary;

TEST_F(SummaryTest, TheHeaderFollowsTheResultAndAnEvenCountIsADraw) {
  Build();
  struct Case {
    ESummary type;
    bool won;
    int playerPips, botPips;
    const char* header;
  };
  // The third row passes won as true with 4 pips each and still expects the draw header, so equal
  // counts override the result flag at a round's end. At a match's end the flag alone names the
  // header.
  const Case cases[] = {{ESummary::RoundEnd, true, 3, 5, "round_won"},
                        {ESummary::RoundEnd, false, 5, 3, "round_lost"},
                        {ESummary::RoundEnd, true, 4, 4, "round_draw"},
                        {ESummary::MatchEnd, true, 0, 9, "match_won"},
                        {ESummary::MatchEnd, false, 9, 0, "match_lost"}};
  for (const auto& c : cases) {
    Show(c.won, c.type, Record(10, 0, c.playerPips, c.botPips));
    const auto& l = summary->Layout();
    // Gathers every active header instead of testing just the expected one, so a header left on
    // from the previous case fails as well.
    std::vector<std::string> shown;
    for (auto* header : {&l.roundWonRoot, &l.roundLostRoot, &l.matchWonRoot, &l.matchLostRoot, &l.roundDrawRoot})
      if (header->ActiveSelf()) shown.push_back(header->Name());
    EXPECT_EQ(shown, std::vector<std::string>{c.header});
    const bool matchEnd = c.type == ESummary::MatchEnd;
    EXPECT_EQ(l.nextMatchButton.ActiveSelf(), matchEnd) << c.header;
    EXPECT_EQ(l.nextRoundButton.ActiveSelf(), !matchEnd) << c.header;
    EXPECT_EQ(l.targetScore.GetNode().ActiveSelf(), !matchEnd) << c.header;
    game.Activate();
    Step(1);
  }
}

TEST_F(SummaryTest, ARecordsOnceOnlyStepsRunAtItsFirstShowing) {
  Build();
  Show(true, ESummary::RoundEnd);
  // Kept as a count, because the second showing is compared with it and the exact milestones do
  // not matter here.
  const auto milestonesAfterFirst = milestones.milestones.size();
  EXPECT_EQ(interstitials, std::vector<std::string>{"summary_screen"});
  EXPECT_EQ(profile.RoundRewardsCounter(), 1);
  EXPECT_EQ(ftueSteps, std::vector<std::string>{"step6_round_end"});
  EXPECT_GT(milestonesAfterFirst, 0u);

  // The same record shown again, as after a popup over it: nothing repeats.
  game.Activate();
  Step(1);
  // Activates the state directly, without handing the controller a record, so the screen comes
  // back with the one it already has.
  roundEnd.Activate();
  Step(1);
  EXPECT_EQ(interstitials.size(), 1u);
  EXPECT_EQ(profile.RoundRewardsCounter(), 1);
  EXPECT_EQ(milestones.milestones.size(), milestonesAfterFirst);
  EXPECT_EQ(difficulty.RoundsLostInRow(), 0);

  game.Activate();
  Step(1);
  // A new record makes the per-record steps run again, even though the state is the same: a second
  // interstitial and one lost round in a row. Only the first-time step stays at one.
  Show(false, ESummary::RoundEnd, Record(0, 12));
  EXPECT_EQ(interstitials.size(), 2u);
  EXPECT_EQ(difficulty.RoundsLostInRow(), 1);
  EXPECT_EQ(ftueSteps.size(), 1u) << "the first round end is reported once";
}

TEST_F(SummaryTest, ATournamentMatchEndAsksForItsOwnInterstitial) {
  Build();
  // Set after Build on purpose: the screen sees the fixture's own flag. The tournament placement
  // then replaces the usual summary_screen one.
  isTournament = true;
  Show(true, ESummary::MatchEnd);
  EXPECT_EQ(interstitials, std::vector<std::string>{"tournament_end_game"});
}

// Records what the summary reports of a tournament match.
class RecordingTournament : public match::TournamentMatches {
 public:
  void StartTournamentMatch() override { ++started; }
  void CompleteTournamentMatch(int points) override { completed.push_back(points); }
  int started = 0;
  std::vector<int> completed;
};

// The end of a tournament match reports the player's total once, drops the tournament flag and goes
// back to the tournament; only a win is a milestone.
class TournamentSummaryTest : public SummaryTest {
 protected:
  // Plays a match end through to the return to the tournament. The first wait lets the rewards
  // panel open, the collect is the plain one, and the 6 seconds cover everything after it.
  // Record(25, 0) adds the round to the earlier 40, so the reported total is 65, and comparing the
  // whole list also catches a second report.
  void EndTheMatch(bool isWon) {
    Build({.tournaments = &tournament, .tournamentsState = &tournaments});
    isTournament = true;
    Show(isWon, ESummary::MatchEnd, Record(25, 0));
    Seconds(1.5);
    summary->CollectRewards(false);
    Seconds(6);
    EXPECT_EQ(tournament.completed, std::vector<int>{40 + 25});
    EXPECT_FALSE(isTournament);
    EXPECT_EQ(ui.CurrentState(), &tournaments);
  }
  // Counts one name only, so other milestones of the same summary do not disturb the result.
  int Milestones() const { return static_cast<int>(std::ranges::count(milestones.milestones, "win_tournament_match")); }

  RecordingTournament tournament;
};

TEST_F(TournamentSummaryTest, AWonMatchReportsItsTotalOnceAndIsAMilestone) {
  EndTheMatch(true);
  EXPECT_EQ(Milestones(), 1);
}

TEST_F(TournamentSummaryTest, ALostMatchReportsItsTotalAndIsNoMilestone) {
  EndTheMatch(false);
  EXPECT_EQ(Milestones(), 0);
}

TEST_F(SummaryTest, AMatchOfAnEventOffersNoNextMatch) {
  Build();
  // Read through a callback when the screen needs it, so setting it after Build is enough.
  returnsToEvent = true;
  Show(true, ESummary::MatchEnd);
  // nextMatchButton is the group that holds the way on, nextMatch the single button in it. The
  // group has to stay active, or the player would have no way home.
  EXPECT_TRUE(summary->Layout().nextMatchButton.ActiveSelf()) << "the way home stays";
  EXPECT_FALSE(summary->Layout().nextMatch.GetNode().ActiveSelf());
}

// A next match would drop the tournament's points and the league's room before they are counted.
TEST_F(SummaryTest, ATournamentMatchOffersNoNextMatch) {
  Build();
  isTournament = true;
  Show(false, ESummary::MatchEnd);
  EXPECT_FALSE(summary->Layout().nextMatch.GetNode().ActiveSelf());
}

TEST_F(SummaryTest, ALeagueMatchOffersNoNextMatch) {
  Build();
  isLeague = true;
  Show(true, ESummary::MatchEnd);
  EXPECT_FALSE(summary->Layout().nextMatch.GetNode().ActiveSelf());
}

// The plain collect and the doubled one both arriving, in either order, grant once: the first wins.
TEST_F(SummaryTest, CollectingGrantsOnceWhicheverArrivesSecond) {
  struct Case {
    bool first, second;
    int coins, exp;
    const char* shownCoins;
  };
  // The coins column is the gain plus 100, which the check below takes off again: 200 stands for
  // 100 coins gained and 300 for 200. The exp column is the gain itself, 50 plain and 100 doubled.
  for (const Case& c : {Case{false, true, 200, 50, "+100"}, Case{true, false, 300, 100, "+200"}}) {
    Build();
    // Taken anew for each case, because the profile keeps what the previous case granted.
    const int coinsBefore = Coins(), expBefore = profile.TotalExp();
    Show(true, ESummary::MatchEnd);
    Seconds(1.5);
    EXPECT_TRUE(summary->Layout().rewardsPanel.ActiveSelf()) << "the panel opens with the rewards on offer";
    // Both calls come in the same frame, so the second arrives before any of the timed steps after
    // the first could shut it out.
    summary->CollectRewards(c.first);
    summary->CollectRewards(c.second);
    Step(1);
    EXPECT_EQ(AmountOf("coins"), c.shownCoins);
    Seconds(1);
    EXPECT_EQ(Coins() - coinsBefore, c.coins - 100);
    EXPECT_EQ(profile.TotalExp() - expBefore, c.exp);
    // The next case builds another screen, so this one must be gone first; otherwise two summaries
    // would react to the same state.
    summary->GetNode().Destroy();
    game.Activate();
    Step(1);
  }
}

TEST_F(SummaryTest, TheWayOnComesUpOnceTheRewardsAreIn) {
  Build();
  for (int i = 0; i < 3; ++i) profile.RoundStart();
  Show(true, ESummary::RoundEnd);
  Seconds(1.5);
  EXPECT_TRUE(summary->Layout().rewardsPanel.ActiveSelf());
  summary->CollectRewards(false);
  // Long enough after collecting for the panel to close and the bottom buttons to reach their
  // resting height of 220.
  Seconds(3.6);
  EXPECT_FALSE(summary->Layout().rewardsPanel.ActiveSelf());
  EXPECT_FLOAT_EQ(summary->Layout().bottomNavButtons.AnchoredPosition().y, 220);
  // Two taps with no frame between them, so the guard has to work at once and not from the next
  // update on.
  summary->Layout().nextRound.clicked.Invoke();
  summary->Layout().nextRound.clicked.Invoke();
  EXPECT_EQ(nextRounds, 1) << "a second tap on the way out does nothing";
}

// A bonus offer whose payout the test holds and releases.
class HeldBonus : public SummaryBonusScore {
 public:
  void CheckState(match::SummaryData& data, bool, std::function<void()> activated) override {
    checks.push_back(data.SummaryType);
    onTargetReached = std::move(activated);
  }
  bool PayingOut() const override { return paying; }

  std::vector<ESummary> checks;
  std::function<void()> onTargetReached;
  bool paying = false;
};

TEST_F(SummaryTest, TheNextRoundWaitsForABonusBeingPaidAndAMatchTheBonusWinsHasNone) {
  HeldBonus bonus;
  Build({.bonusScore = &bonus});
  for (int i = 0; i < 3; ++i) profile.RoundStart();
  // The payout starts only after the rewards are in and just before the tap, so the tap itself is
  // accepted and only the bonus holds it back. The 2 seconds afterwards give a tap that did not
  // wait the time to show.
  auto tapNextRoundDuringPayout = [&] {
    Show(true, ESummary::RoundEnd);
    Seconds(1.5);
    summary->CollectRewards(false);
    Seconds(3.6);
    bonus.paying = true;
    summary->Layout().nextRound.clicked.Invoke();
    Seconds(2);
  };
  tapNextRoundDuringPayout();
  EXPECT_EQ(nextRounds, 0);
  bonus.paying = false;
  // A short wait suffices, as the held tap goes on soon after PayingOut turns false.
  Seconds(0.2);
  EXPECT_EQ(nextRounds, 1) << "the tap goes on once the bonus is in";

  game.Activate();
  Step(1);
  tapNextRoundDuringPayout();
  auto won = Record(10, 0);
  won.RoundReported = true;
  // Goes to the controller without Show, because no frame may pass before the callback fires: the
  // match end must replace the round end while the tap is still waiting.
  controller.SetMatchSummary(true, won, ESummary::MatchEnd);
  bonus.onTargetReached();
  bonus.paying = false;
  Seconds(0.2);
  EXPECT_EQ(nextRounds, 1) << "the won match has no next round";
  EXPECT_TRUE(summary->Layout().matchWonRoot.ActiveSelf());
  // One check for each round end and a third for the match end, so the summary that the bonus
  // opens is checked too.
  EXPECT_EQ(bonus.checks, (std::vector<ESummary>{ESummary::RoundEnd, ESummary::RoundEnd, ESummary::MatchEnd}));
}

// The round that a bonus turned into a won match was reported on its own summary: the match's summary
// adds the match's milestone and records no second round.
TEST_F(SummaryTest, AMatchWonByTheBonusReportsItsRoundOnce) {
  Build();
  auto next = [&] {
    game.Activate();
    Step(1);
  };
  Show(false, ESummary::RoundEnd, Record(0, 12));
  next();
  Show(true, ESummary::RoundEnd);
  next();
  // Cleared so that the list below holds just what the match's summary adds; a round milestone
  // reported again would show up in it.
  milestones.milestones.clear();
  const auto recentBefore = difficultyCounters.roundsResults.Value();
  auto won = Record(10, 0);
  // This flag tells the summary that the round has been counted, so the recent round results must
  // stay as they were.
  won.RoundReported = true;
  Show(true, ESummary::MatchEnd, won);
  EXPECT_EQ(milestones.milestones, std::vector<std::string>{"bonus_game_won_draw"});
  EXPECT_EQ(difficultyCounters.roundsResults.Value(), recentBefore);
  EXPECT_EQ(interstitials.size(), 3u) << "the match's own steps still run";
}

TEST_F(SummaryTest, EpicRaceNodesArePointsOverTheResultsDivisor) {
  const foundation::EpicRaceReward divisors{.win = 10, .lose = 0};
  // The division drops the remainder: 57 over 10 gives 5. For -12 it would give -1, so the
  // expected 0 means that negative points earn no nodes.
  EXPECT_EQ(CalculateEpicRaceNodesReward(57, true, divisors), 5);
  EXPECT_EQ(CalculateEpicRaceNodesReward(57, false, divisors), 0) << "a divisor of 0 gives no nodes";
  EXPECT_EQ(CalculateEpicRaceNodesReward(-12, true, divisors), 0);
}

TEST_F(SummaryTest, TheLeagueRankShowsHowFarItMoved) {
  testing::FakeLeagues leagues;
  Build({.leagues = &leagues});
  // The summary notes the league the rank is counted in as it first shows.
  Show(true, ESummary::MatchEnd);
  struct Case {
    int before, after;
    int leagueAfter;
    bool up;
    const char* rank;
    const char* difference;
  };
  // Within a league every move shows its size, a rise from 11 to 6 too. A match that carries the
  // player into the next league, where they start near the bottom, shows no change.
  for (const Case& c :
       {Case{12, 7, 0, true, "#7", "5"}, Case{7, 12, 0, false, "#12", "5"}, Case{11, 6, 0, true, "#6", "5"},
        Case{1, 5, 0, false, "#5", "4"}, Case{1, 95, 1, true, "#95", "0"}, Case{3, 90, 1, true, "#90", "0"}}) {
    // Each case sets its own starting rank, since the call below writes the new one into this
    // variable.
    latestRank.SetValue(c.before);
    leagues.rank = c.after;
    leagues.league = c.leagueAfter;
    // The last two cases both count as moves out of league 0, though the first of them has already
    // set league 1. The noted league therefore has to stay as it was at the showing, or going from
    // 3 to 90 would read as a fall.
    summary->SetLeagueData(profile.TotalExp() - 1, c.before);
    const auto& l = summary->Layout();
    EXPECT_EQ(l.leaguesArrow.ActiveSelf(), c.up) << c.before << " to " << c.after;
    EXPECT_EQ(l.leaguesArrowDown.ActiveSelf(), !c.up) << c.before << " to " << c.after;
    EXPECT_EQ(l.currentRank.VisibleText(), c.rank);
    EXPECT_EQ(l.rankDiff.VisibleText(), c.difference);
    EXPECT_EQ(latestRank.Value(), c.after);
    // The stored change keeps its sign while the label shows only the size: 12 to 7 stores 5, and
    // 7 to 12 stores -5 beside a label of 5 and a down arrow.
    EXPECT_EQ(latestRankDifference.Value(), c.leagueAfter == 0 ? c.before - c.after : 0)
        << "the change the tile shows next";
  }
}

TEST_F(SummaryTest, TheEventsIndicatorShowsNewsOfAnActiveFeatureOnly) {
  foundation::BoolVariable leaguesNews(registry, {"leagues_news", "leagues_news"}, false);
  foundation::BoolVariable tournamentNews(registry, {"tournament_news", "tournament_news"}, true);
  bool leaguesActive = true;
  Build({.leaguesIndicator = {&leaguesNews, [&leaguesActive] { return leaguesActive; }},
         .tournamentIndicator = {&tournamentNews, [] { return false; }}});
  Show(true, ESummary::MatchEnd);
  const auto& indicator = summary->Layout().indicator;
  EXPECT_FALSE(indicator.ActiveSelf()) << "news of a feature that is not active";
  leaguesNews.SetValue(true);
  Step(1);
  EXPECT_TRUE(indicator.ActiveSelf()) << "lit as the flag changes";
  leaguesActive = false;
  // The flag goes down and up again so that the indicator is worked out anew, this time with the
  // feature inactive.
  leaguesNews.SetValue(false);
  leaguesNews.SetValue(true);
  Step(1);
  EXPECT_FALSE(indicator.ActiveSelf());
}

// Opens the review popup whenever it is asked, as the review service does when it decides to ask.
class AlwaysAsks : public foundation::Subsystem {
 public:
  explicit AlwaysAsks(foundation::UIStateBase& state) : state_(state) {}
  std::string ToString() const override { return "review"; }
  // Signs up for the app review group, so that the bus brings those commands here.
  void AddSupportedCommandGroups() override { commands.push_back(&foundation::AppReviewCommands::group); }
  std::any ExecuteCommand(const foundation::Command&, const std::any&) override {
    state_.Activate();
    return {};
  }

 private:
  foundation::UIStateBase& state_;
};

// A lost match's summary whose rewards are collected, up to the review prompt that follows them.
class ReviewedSummaryTest : public SummaryTest {
 protected:
  void ReachThePrompt() {
    // The answering system is on the bus before the screen exists, so the summary's request finds
    // it.
    bus.AddSystem<AlwaysAsks>(review);
    Build();
    Show(false, ESummary::MatchEnd);
    Seconds(1.5);
    summary->CollectRewards(false);
    Seconds(3.3);
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(ui.CurrentState(), &review);
  }
};

TEST_F(ReviewedSummaryTest, APromptHoldsTheRestUntilItClosesAndTheSummaryReturns) {
  ftueEnabled.SetValue(true);
  ReachThePrompt();
  // The popup stays open well past the delay measured below, so a timer that ran on behind it
  // would be caught.
  Seconds(3);
  ui.OnBack();
  Seconds(1);
  EXPECT_EQ(ui.CurrentState(), &lost) << "the summary shown before the prompt";
  EXPECT_FALSE(ftueCompleted.Value());
  // At 1 second after closing nothing has moved on, at 1.6 it has: the rest resumes in between,
  // after a pause counted from the closing.
  Seconds(0.6);
  EXPECT_EQ(ui.CurrentState(), &home) << "the second first-time flow follows the prompt";
  EXPECT_TRUE(ftueCompleted.Value());
}

TEST_F(ReviewedSummaryTest, APlayerWhoGoesOnRightAfterThePromptIsNotBroughtBackToTheSummary) {
  ReachThePrompt();
  ui.OnBack();
  // Still inside the pause after the prompt, when the remaining steps are pending.
  Seconds(0.2);
  summary->Layout().nextMatch.clicked.Invoke();
  // Whatever state the tap leads to is noted at once; the 2 seconds then outlast the pause, so a
  // pending step that brought the summary back would change it.
  auto* afterLeaving = ui.CurrentState();
  Seconds(2);
  EXPECT_EQ(nextMatches, 1);
  EXPECT_EQ(ui.CurrentState(), afterLeaving) << "the summary stays closed";
}

}  // namespace
}  // namespace hud
