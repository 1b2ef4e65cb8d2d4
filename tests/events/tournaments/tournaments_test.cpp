// The tournaments service and its hooks: the state a tournament goes through as the player plays
// and the clock moves, the simulated scores, the counting of matches, the entry rule, the claim of
// a round's rewards, and the texts the widgets derive from the record.
#include <gtest/gtest.h>

#include "events/tournaments/tournament_texts.hpp"
#include "events/tournaments/tournaments_entry.hpp"
#include "events/tournaments/tournaments_logic.hpp"
#include "events/tournaments/tournaments_system.hpp"
#include "profile/profile_fixture.hpp"

namespace events {
namespace {

constexpr int64_t kHour = 3600;

class TournamentsTest : public profile::testing::ProfileTest {
 protected:
  TournamentsTest() {
    variables.unlockLevel.SetValue(5);
    variables.tournamentCost.SetValue(200);
    variables.tournamentsInternet.SetValue(true);
    // Qualifications of 3 matches to 300 in 10 hours; rounds of 2, 2 and 1 matches in 4 hours each.
    variables.tournaments.SetValue(
        {.tournaments = {"tournament_one", "tournament_two"},
         .config = {.matchesPerRound = {3, 2, 2, 1},
                    .targetScore = {300, 200, 200, 150},
                    .matchesDuration = {10 * kHour, 4 * kHour, 4 * kHour, 4 * kHour},
                    .rewards = {{.item = "coins", .amount = 500}},
                    .roundRewards = {{.item = "coins", .amount = 100}, {.item = "hints", .amount = 1}},
                    .cooldown = 6 * kHour}});
    stored.achievedLevel.SetValue(5);
  }

  void Pass(int64_t seconds) {
    clock.Advance(static_cast<double>(seconds));
    system.Update();
  }
  TournamentState State() const { return system.TournamentState(); }
  // A whole match through the hooks, as the match and its summary call them.
  void PlayMatch(int points) {
    helper.StartTournamentMatch();
    helper.CompleteTournamentMatch(points);
  }
  void EnterAndQualify() {
    system.Update();
    ASSERT_EQ(entry.TryEnter(), TournamentsEntry::Outcome::Entered);
    PlayMatch(150);
    PlayMatch(150);
    ASSERT_EQ(State(), TournamentState::Qualified);
  }
  // Plays the round's matches to a score that beats (or cannot beat) the opponent's final score.
  void PlayRound(bool win) {
    const int matches = system.TournamentConfig().matchesPerRound[static_cast<size_t>(system.CurrentRound())];
    for (int match = 0; match < matches; ++match) PlayMatch(win ? 200 : 0);
  }
  void ClaimAndWaitForNextRound() {
    EXPECT_FALSE(system.RoundRewardClaimed().empty());
    Pass(system.SecondsLeft());
  }
  int Trophies() const { return static_cast<int>(trophies.Trophies().size()); }

  foundation::BoolVariable tournamentsActive{registry, Key("tournaments_active"), true};
  TournamentsVariables variables{registry, remote, tournamentsActive};
  TrophiesSystem trophies{registry};
  TournamentsSystem system{variables, clock, stored.achievedLevel, &trophies};
  DominoesTournamentHelper helper{system, variables.tournamentActive};
  bool online = true;
  TournamentsEntry entry{system, inventory.Coins(), [this] { return online; }};
};

TEST_F(TournamentsTest, ATournamentOpensAtItsLevelAndGoesFromQualificationsToTheFinalsCup) {
  stored.achievedLevel.SetValue(4);
  system.Update();
  EXPECT_EQ(State(), TournamentState::Locked);
  stored.achievedLevel.SetValue(5);
  EnterAndQualify();
  // Claimed while the qualifications still run, the bracket waits for their timer.
  EXPECT_FALSE(system.RoundRewardClaimed().empty());
  EXPECT_EQ(State(), TournamentState::Qualified);
  Pass(system.SecondsLeft());
  EXPECT_EQ(State(), TournamentState::FirstRoundUnlock);
  EXPECT_EQ(system.CurrentRound(), kQuarterFinal);
  system.MarkScreenOpened();
  EXPECT_EQ(State(), TournamentState::InRound);
  for (int round : {kQuarterFinal, kSemiFinal}) {
    SCOPED_TRACE(round);
    EXPECT_EQ(system.CurrentRound(), round);
    PlayRound(true);
    EXPECT_EQ(State(), TournamentState::WonRound);
    ClaimAndWaitForNextRound();
  }
  EXPECT_EQ(system.CurrentRound(), kFinal);
  EXPECT_EQ(system.PlayersIn(kFinal).size(), 2u);
  PlayRound(true);
  EXPECT_EQ(State(), TournamentState::WonRound);
  ASSERT_EQ(Trophies(), 1);
  EXPECT_EQ(trophies.Trophies()[0].trophy, "tournament_first_place");
  EXPECT_EQ(trophies.Trophies()[0].trophyCustomData.tournamentName, "tournament_one");
  // The final's claim ends the tournament at once, into the cooldown before the second one.
  const auto rewards = system.RoundRewardClaimed();
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_EQ(rewards[0].amount, 500);
  EXPECT_EQ(State(), TournamentState::Cooldown);
  EXPECT_EQ(system.CurrentTournamentName(), "tournament_two");
  Pass(6 * kHour);
  EXPECT_EQ(State(), TournamentState::Unlocked);
  EXPECT_EQ(system.Data().name, "tournament_two");
}

TEST_F(TournamentsTest, EachWayOutOfATournamentGivesItsTrophyAndTheCooldown) {
  struct Case {
    const char* name;
    int roundsWon;  // -1: not qualified
    const char* trophy;
  };
  const Case cases[] = {{"not qualified", -1, "tournament_not_qualified"},
                        {"lost the quarter-final", 0, "tournament_quarter"},
                        {"lost the semi-final", 1, "tournament_semi"},
                        {"lost the final", 2, "tournament_second_place"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    variables.tournamentData.SetValue({});
    variables.tournamentsUnlocked.Clear();
    const int before = Trophies();
    system.Update();
    ASSERT_EQ(entry.TryEnter(), TournamentsEntry::Outcome::Entered);
    if (c.roundsWon < 0) {
      for (int match = 0; match < 3; ++match) PlayMatch(50);
      EXPECT_EQ(State(), TournamentState::NotQualified);
    } else {
      PlayMatch(300);
      ClaimAndWaitForNextRound();
      for (int won = 0; won < c.roundsWon; ++won) {
        PlayRound(true);
        ClaimAndWaitForNextRound();
      }
      PlayRound(false);
      EXPECT_EQ(State(), TournamentState::LostRound);
      EXPECT_TRUE(system.RoundRewardClaimed().empty());
    }
    ASSERT_EQ(Trophies(), before + 1);
    EXPECT_EQ(trophies.Trophies().back().trophy, c.trophy);
    // The lost round's timer runs out, then the cooldown.
    Pass(system.SecondsLeft());
    EXPECT_EQ(State(), TournamentState::Cooldown);
    Pass(system.SecondsLeft());
    EXPECT_EQ(State(), TournamentState::Unlocked);
  }
}

TEST_F(TournamentsTest, TimeAwayDecidesTheRoundsTheTimersClosedAndNothingMore) {
  system.Update();
  ASSERT_EQ(entry.TryEnter(), TournamentsEntry::Outcome::Entered);
  PlayMatch(120);
  // Left to expire short of the target: not qualified, then the cooldown, then the next tournament.
  Pass(10 * kHour);
  EXPECT_EQ(State(), TournamentState::Cooldown);
  EXPECT_EQ(trophies.Trophies().back().trophy, "tournament_not_qualified");
  Pass(6 * kHour);
  EXPECT_EQ(State(), TournamentState::Unlocked);

  inventory.Coins().SetValue(1000);
  // Qualified by the timer with the target reached, the rewards wait however long the player is away.
  ASSERT_EQ(entry.TryEnter(), TournamentsEntry::Outcome::Entered);
  PlayMatch(100);
  PlayMatch(100);
  PlayMatch(100);
  EXPECT_EQ(State(), TournamentState::Qualified);
  Pass(100 * kHour);
  EXPECT_EQ(State(), TournamentState::Qualified);
  // Claimed after the qualifications' end, the quarter-final starts from the claim.
  system.RoundRewardClaimed();
  EXPECT_EQ(State(), TournamentState::FirstRoundUnlock);
  EXPECT_EQ(system.SecondsLeft(), 4 * kHour);
  // A quarter-final left alone is lost on points once its timer ends (the opponent played meanwhile),
  // and the cooldown follows at once.
  Pass(4 * kHour);
  EXPECT_EQ(State(), TournamentState::Cooldown);
  EXPECT_EQ(trophies.Trophies().back().trophy, "tournament_quarter");
  EXPECT_EQ(system.Data().opponentData.matchesPlayed, 2);
  EXPECT_GT(system.Data().opponentData.score, 0);
}

TEST_F(TournamentsTest, TheSimulatedScoresDependOnlyOnTheSeedAndTheTime) {
  EnterAndQualify();
  system.RoundRewardClaimed();
  Pass(system.SecondsLeft());
  system.MarkScreenOpened();
  // The record as saved now, which another start of the game loads.
  const std::string saved = variables.tournamentData.CurrentText();
  auto scores = [this] {
    std::vector<int> all;
    for (int slot = 0; slot < kBracketPlayers; ++slot) all.push_back(system.ScoreOf(slot, kQuarterFinal).score);
    return all;
  };
  std::vector<std::vector<int>> seen;
  for (int step = 0; step < 4; ++step) {
    seen.push_back(scores());
    Pass(kHour);
  }
  clock.Advance(-4.0 * kHour);
  foundation::VariableRegistry otherRegistry{engine.GetDispatcher()};
  TournamentsVariables restarted{otherRegistry, remote, tournamentsActive};
  restarted.tournaments.SetValue(variables.tournaments.Value());
  restarted.tournamentData.SetValue(nlohmann::json::parse(saved).get<TournamentData>());
  TournamentsSystem again{restarted, clock, stored.achievedLevel, nullptr};
  for (const auto& expected : seen) {
    for (int slot = 0; slot < kBracketPlayers; ++slot) {
      EXPECT_EQ(again.ScoreOf(slot, kQuarterFinal).score, expected[static_cast<size_t>(slot)]);
    }
    clock.Advance(static_cast<double>(kHour));
  }
  // Scores only grow, and each final lies between half the target and the target.
  for (size_t slot = 0; slot < kBracketPlayers; ++slot) {
    for (size_t step = 1; step < seen.size(); ++step) EXPECT_GE(seen[step][slot], seen[step - 1][slot]);
    const int final = system.ScoreOf(static_cast<int>(slot), kQuarterFinal).score;
    EXPECT_GE(final, 100);
    EXPECT_LE(final, 200);
  }
}

TEST_F(TournamentsTest, AMatchCountsFromItsStartAndOnceWithItsPointsAtItsEnd) {
  system.Update();
  ASSERT_EQ(entry.TryEnter(), TournamentsEntry::Outcome::Entered);
  helper.StartTournamentMatch();
  EXPECT_EQ(system.MatchesPlayed(), 1);
  // Saved at once: a game killed now finds the match counted with no points.
  const auto saved = nlohmann::json::parse(variables.tournamentData.CurrentText()).get<TournamentData>();
  EXPECT_EQ(saved.matchesPlayed, 1);
  EXPECT_EQ(saved.score, 0);
  helper.CompleteTournamentMatch(80);
  EXPECT_EQ(system.MatchesPlayed(), 1);
  EXPECT_EQ(system.Data().score, 80);
  // A match left early counts too, with the points it had; one started and never ended stays counted.
  helper.StartTournamentMatch();
  helper.CompleteTournamentMatch(30);
  helper.StartTournamentMatch();
  EXPECT_EQ(system.MatchesPlayed(), 3);
  EXPECT_EQ(system.Data().score, 110);
  EXPECT_EQ(State(), TournamentState::InQualifications);
}

TEST_F(TournamentsTest, AMatchThatOutlivesItsRoundIsCountedInNoOtherRound) {
  EnterAndQualify();
  system.RoundRewardClaimed();
  Pass(system.SecondsLeft());
  helper.StartTournamentMatch();
  EXPECT_EQ(system.MatchesPlayed(), 1);
  // The quarter-final's timer runs out during the match: it is decided without it.
  Pass(4 * kHour);
  const auto decided = State();
  const auto data = system.Data();
  helper.CompleteTournamentMatch(500);
  EXPECT_EQ(State(), decided);
  EXPECT_EQ(system.Data().score, data.score);
  EXPECT_EQ(system.MatchesPlayed(), data.matchesPlayed);
}

TEST_F(TournamentsTest, ARoundsRewardsAreClaimedOnce) {
  EnterAndQualify();
  EXPECT_TRUE(system.RewardWaiting());
  const auto rewards = system.RoundRewardClaimed();
  ASSERT_EQ(rewards.size(), 2u);
  EXPECT_EQ(rewards[0].reward, "coins");
  EXPECT_EQ(rewards[1].reward, "hints");
  EXPECT_FALSE(system.RewardWaiting());
  EXPECT_TRUE(system.RoundRewardClaimed().empty());
  // The next round's win has its own claim.
  Pass(system.SecondsLeft());
  PlayRound(true);
  EXPECT_TRUE(system.RewardWaiting());
  EXPECT_EQ(system.RoundRewardClaimed().size(), 2u);
}

TEST_F(TournamentsTest, TheFirstTournamentIsFreeAndEachLaterOneCostsOnce) {
  inventory.Coins().SetValue(250);
  system.Update();
  online = false;
  EXPECT_EQ(entry.TryEnter(), TournamentsEntry::Outcome::NoConnection);
  online = true;
  EXPECT_FALSE(entry.CostShown());
  variables.showIndicator.SetValue(true);
  EXPECT_EQ(entry.TryEnter(), TournamentsEntry::Outcome::Entered);
  EXPECT_EQ(variables.tournamentsUnlocked.Value(), std::vector<std::string>{"0"});
  EXPECT_FALSE(variables.showIndicator.Value());
  EXPECT_EQ(inventory.Coins().Value(), 250);

  // The second tournament (n = 1) costs 200, once.
  variables.tournamentsPlayed.SetValue(1);
  variables.tournamentData.SetValue({});
  system.Update();
  EXPECT_TRUE(entry.CostShown());
  EXPECT_EQ(entry.TryEnter(), TournamentsEntry::Outcome::Entered);
  EXPECT_EQ(inventory.Coins().Value(), 50);
  EXPECT_FALSE(entry.CostShown());
  variables.tournamentData.SetValue({});
  system.Update();
  EXPECT_EQ(entry.TryEnter(), TournamentsEntry::Outcome::Entered);
  EXPECT_EQ(inventory.Coins().Value(), 50);

  // Too few coins: nothing spent, nothing entered.
  variables.tournamentsPlayed.SetValue(2);
  variables.tournamentData.SetValue({});
  system.Update();
  EXPECT_EQ(entry.TryEnter(), TournamentsEntry::Outcome::NotEnoughCoins);
  EXPECT_EQ(inventory.Coins().Value(), 50);
  EXPECT_EQ(State(), TournamentState::Unlocked);

  // A cost of 0 never shows and costs nothing; a cost below 0 is taken as free.
  for (int cost : {0, -50}) {
    variables.tournamentCost.SetValue(cost);
    EXPECT_FALSE(entry.CostShown());
  }
  EXPECT_EQ(entry.TryEnter(), TournamentsEntry::Outcome::Entered);
  EXPECT_EQ(inventory.Coins().Value(), 50);
  EXPECT_TRUE(variables.tournamentsUnlocked.Contains("2"));
  // An entered tournament cannot be paid for again.
  EXPECT_EQ(entry.TryEnter(), TournamentsEntry::Outcome::NotOpen);
}

TEST_F(TournamentsTest, ThePreviousTournamentIsCountedRoundTheListOfNames) {
  EXPECT_EQ(system.GetPreviousTournamentName(), std::nullopt);
  const std::pair<int, const char*> cases[] = {{1, "tournament_one"}, {2, "tournament_two"}, {3, "tournament_one"}};
  for (const auto& [played, name] : cases) {
    variables.tournamentsPlayed.SetValue(played);
    EXPECT_EQ(system.GetPreviousTournamentName(), name);
  }
}

TEST_F(TournamentsTest, ARemoteConfigurationThatCannotBePlayedFallsBackBeforeAnythingStarts) {
  auto record = variables.tournaments.Value();
  record.config.matchesPerRound = {3, 2};
  record.config.targetScore = {300, -1, 200, 150};
  // Experience would be shown and claimed but never credited by the rewards' grant.
  record.config.roundRewards = {{.item = "gems", .amount = 5},
                                {.item = "coins", .amount = 0},
                                {.item = "exp", .amount = 50},
                                {.item = "coins", .amount = 70}};
  record.config.rewards = {{.item = "exp", .amount = 500}, {.item = "hints", .amount = 3}};
  record.config.cooldown = -5;
  record.tournaments.clear();
  variables.tournaments.SetValue(record);
  const auto config = system.TournamentConfig();
  const auto builtIn = DefaultTournamentConfig();
  EXPECT_EQ(config.matchesPerRound, builtIn.matchesPerRound);
  EXPECT_EQ(config.targetScore, builtIn.targetScore);
  ASSERT_EQ(config.roundRewards.size(), 1u);
  EXPECT_EQ(config.roundRewards[0].amount, 70);
  ASSERT_EQ(config.rewards.size(), 1u);
  EXPECT_EQ(config.rewards[0].item, "hints");
  EXPECT_EQ(config.cooldown, builtIn.cooldown);
  EXPECT_EQ(system.CurrentTournamentName(), DefaultTournamentNames()[0]);
}

TEST_F(TournamentsTest, TheRemoteModeIndexOutOfRangePlaysTheFirstMode) {
  foundation::IntVariable modeVar{registry, Key("mode_index"), 0};
  std::vector<rules::EMode> started;
  DominoesTournamentsLogic logic{nullptr,
                                 [&](rules::EMode mode, bool online, bool withPopup) {
                                   EXPECT_TRUE(online);
                                   EXPECT_FALSE(withPopup);
                                   started.push_back(mode);
                                 },
                                 {rules::EMode::Draw, rules::EMode::Block, rules::EMode::AllFives},
                                 modeVar};
  for (int index : {2, 3, -1}) {
    modeVar.SetValue(index);
    logic.StartGame();
    Frames(20);
  }
  EXPECT_EQ(started, (std::vector{rules::EMode::AllFives, rules::EMode::Draw, rules::EMode::Draw}));
}

// More matches in a round than the screen's marks show legibly is a configuration that is not played.
TEST_F(TournamentsTest, ARoundOfMoreMatchesThanTheScreenShowsFallsBack) {
  auto record = variables.tournaments.Value();
  record.config.matchesPerRound = {kMostMatchesPerRound, 2, 2, 1};
  variables.tournaments.SetValue(record);
  EXPECT_EQ(system.TournamentConfig().matchesPerRound[0], kMostMatchesPerRound);
  record.config.matchesPerRound = {kMostMatchesPerRound + 1, 2, 2, 1};
  variables.tournaments.SetValue(record);
  EXPECT_EQ(system.TournamentConfig().matchesPerRound, DefaultTournamentConfig().matchesPerRound);
}

// A second tap on play before the match has begun would start the match twice.
TEST_F(TournamentsTest, OnlyOneMatchStartsFromTapsCloserThanTheStartsDelay) {
  foundation::IntVariable modeVar{registry, Key("mode_index"), 1};
  int started = 0;
  DominoesTournamentsLogic logic{nullptr,
                                 [&](rules::EMode, bool, bool) { ++started; },
                                 {rules::EMode::Draw, rules::EMode::Block, rules::EMode::AllFives},
                                 modeVar};
  logic.StartGame();
  Frames(2);
  logic.StartGame();
  Frames(20);
  EXPECT_EQ(started, 1);
  // Once that match has begun, the next tap starts the next one.
  logic.StartGame();
  Frames(20);
  EXPECT_EQ(started, 2);
}

// A stored record out of step with itself is brought back into range, never read past its arrays.
TEST_F(TournamentsTest, AStoredRecordOutOfRangeIsReadWithinIt) {
  struct Case {
    TournamentState state;
    int round;
    std::vector<int> playerScores;
    int repairedRound;
    size_t keptScores;
  };
  const Case cases[] = {
      {TournamentState::InRound, 7, {}, kFinal, 2},
      {TournamentState::InQualifications, -3, {}, kQualificationRound, 0},
      {TournamentState::WonRound, kFinal, {120}, kFinal, 2},
      {TournamentState::InRound, kSemiFinal, {90}, kSemiFinal, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.round);
    TournamentData data;
    data.tournamentState = c.state;
    data.round = c.round;
    data.playerScores = c.playerScores;
    data.roundEnd = system.Now() + kHour;
    data.tournamentPlayers.resize(kBracketPlayers);
    variables.tournamentData.SetValue(data);
    system.Update();
    EXPECT_EQ(system.CurrentRound(), c.repairedRound);
    EXPECT_EQ(system.Data().playerScores.size(), c.keptScores);
    if (!c.playerScores.empty()) EXPECT_EQ(system.Data().playerScores[0], c.playerScores[0]);
    system.CanPlay();
    PlayMatch(10);
  }
}

TEST(TournamentTexts, RoundTextTitleAndPlayerAlignment) {
  const auto& texts = DefaultRoundTexts();
  EXPECT_EQ(RoundTextKey(texts, 1), texts[1]);
  EXPECT_EQ(RoundTextKey(texts, 7), texts[5]);
  EXPECT_EQ(RoundTextKey(texts, -2), texts[0]);
  EXPECT_EQ(TitleWord("Sunrise, Cup of the bay"), "Sunrise");
  EXPECT_EQ(TitleWord("Harbour"), "Harbour");
  EXPECT_EQ(TitleWord("Gar,den Cup"), "Garden");
  struct Case {
    int round;
    TournamentState state;
    int column;
    float left;
  };
  const Case cases[] = {{0, TournamentState::Qualified, 1, 50},
                        {0, TournamentState::InQualifications, 1, 7},
                        {0, TournamentState::InQualifications, 0, 50},
                        {2, TournamentState::InRound, 3, 7},
                        {2, TournamentState::InRound, 2, 50}};
  for (const auto& c : cases) {
    const auto alignment = AlignPlayerText(c.round, c.state, c.column);
    EXPECT_EQ(alignment.left, c.left);
    EXPECT_EQ(alignment.white, c.left == 50);
  }
}

TEST(TournamentTexts, TrophyRanksAndTheirColours) {
  struct Case {
    const char* trophy;
    int rank;
    const char* key;
    uint32_t colour;
    bool won;
  };
  const Case cases[] = {{"tournament_first_place", 0, "rank_1", 0xFFE99A, true},
                        {"tournament_second_place", 1, "rank_2", 0xD6D6D6, true},
                        {"tournament_semi", 2, "rank_3", 0xFFA979, true},
                        {"tournament_quarter", 3, "rank_4", 0x35A25E, false},
                        {"tournament_not_qualified", 4, "rank_5", 0x35A25E, false},
                        {"epic_race_trophy", 5, "rank_6", 0x35A25E, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.trophy);
    const int rank = TrophyRank(c.trophy);
    EXPECT_EQ(rank, c.rank);
    EXPECT_EQ(RankTextKey(rank), c.key);
    EXPECT_EQ(RankColor(rank), engine::Color::Hex(c.colour));
    EXPECT_EQ(ShowsWonTrophy(rank), c.won);
  }
}

TEST(TournamentBracket, EachRoundPairsTheHalvesOfItsGroups) {
  const std::vector<int> all{0, 1, 2, 3, 4, 5, 6, 7};
  EXPECT_EQ(OpponentOf(2, 1, all), 3);
  EXPECT_EQ(OpponentOf(7, 1, all), 6);
  EXPECT_EQ(OpponentOf(1, 2, {1, 2, 5, 7}), 2);
  EXPECT_EQ(OpponentOf(5, 3, {2, 5}), 2);
  const SimulatedRound round{.seed = 99, .round = 1, .matches = 2, .target = 200, .duration = 4 * kHour};
  const auto winners = RoundWinners(round, all, 3, true);
  ASSERT_EQ(winners.size(), 4u);
  EXPECT_TRUE(std::ranges::find(winners, 3) != winners.end());
  EXPECT_TRUE(std::ranges::find(winners, 2) == winners.end());
  for (int pair = 0; pair < 4; ++pair) EXPECT_EQ(GroupStart(winners[static_cast<size_t>(pair)], 1), pair * 2);
}

}  // namespace
}  // namespace events
