// The epic race apart from its screens: the opponents' pace, the ranking, the laps and their popups,
// the end of a race with its prize and trophy, the rest before the next race, and a restart in the
// middle of all of it.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/dispatcher.hpp"
#include "events/collections/collections.hpp"
#include "events/races/cups.hpp"
#include "events/races/epic_races_system.hpp"
#include "events/races/play_button_rules.hpp"
#include "events/races/race_screen.hpp"
#include "events/races/race_track.hpp"
#include "foundation/remote/remote_config.hpp"
#include "platform/http_client.hpp"
#include "temp_path.hpp"

namespace events {
namespace {

// Runs the epic race from unlock to the next race against a simulated clock and a remote config
// read from a temporary defaults file. A fixture owns what outlives a session (clock, level,
// trophies, config), while a GameRun holds the registry, the stored variables and the system of
// one session. Time reaches the system through Update, so a test moves the clock first and then
// updates. A restart copies the stored texts into a fresh GameRun, which shows what the race keeps
// by itself. The plain tests cover the pure rules beside it: scores, ranking, configuration
// limits, play button, track and cups.
constexpr double kHour = 3600;

// Drops the callback, so no response arrives and the configuration stays what the defaults file
// says.
class NoNetwork : public platform::HttpClient {
 public:
  platform::HttpRequestId Get(platform::HttpRequest, Callback) override { return 1; }
  void Cancel(platform::HttpRequestId) override {}
};

// Durations are in hours: 72 gives a race of 259200 seconds and 12 a rest of 43200. The third
// place list holds an entry with amount 0 on purpose, since the final rewards test counts entries.
std::filesystem::path Defaults() {
  auto file = testing_support::TempPath("epic_race_defaults", ".json");
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the path is handed to the config that reads it.
  std::ofstream(file) << R"({
    "epic_race_configuration": {"duration": 72, "cooldown": 12, "nodes": 10, "opponentsPace": 1.0,
      "nodesPaceChange": 0.5, "track": "meadow",
      "lapRewards": [{"item": "", "amount": 50}],
      "finalRewards": {"firstPlaceRewards": [{"item": "", "amount": 500}],
                       "secondPlaceRewards": [{"item": "", "amount": 300}],
                       "thirdPlaceRewards": [{"item": "hints", "amount": 2}, {"item": "", "amount": 0}]}},
    "epic_race_active": true, "epic_race_unlock_level": 7, "epic_races_tickets_cost": 1,
    "epic_races_ad_required": true
  })";
  return file;
}

// One run of the game: the stored values over a registry, and the race over them.
struct GameRun {
  // The seed callback captures this and the level callback refers to the fixture's int, so a run
  // has to stay at one address and die before the fixture's members. The unique_ptr in the fixture
  // gives it both.
  explicit GameRun(foundation::RemoteConfig& remote, TrophiesSystem& trophies, platform::WallClock& clock, int& level)
      : variables(registry, remote, active),
        system(
            {.variables = variables,
             .trophies = trophies,
             .clock = clock,
             .level = [&level] { return level; },
             .opponents =
                 [](uint32_t) { return std::vector<PlayerInfo>{{"Ana", "1"}, {"Bo", "2"}, {"Cy", "3"}, {"Di", "4"}}; },
             .newSeed = [this] { return seeds++; }}) {}

  // Members are built in this order and each needs the ones above: the registry takes the
  // dispatcher, the switch takes the registry, and the system takes the variables.
  engine::Dispatcher dispatcher;
  foundation::VariableRegistry registry{dispatcher};
  foundation::BoolVariable active{registry, {"epic_race_active", "epic_race_active"}, true};
  // Each new run counts from 1234 again, so a test gets the same opponents every time it is run.
  uint32_t seeds = 1234;
  EpicRaceVariables variables;
  EpicRacesSystem system;
};

class EpicRacesTest : public ::testing::Test {
 protected:
  // Copies out the two stored texts before the old run is replaced, loads them into the new one
  // and updates once, as a fresh start would. Anything the system held only in memory is lost
  // here, and so are subscriptions to the old run's events. The clock, the level and the trophies
  // carry on because the fixture owns them.
  void Restart() {
    const std::string text = run->variables.data.CurrentText();
    const std::string played = run->variables.racesPlayed.CurrentText();
    run = std::make_unique<GameRun>(remote, trophies, clock, level);
    run->variables.data.SerializedLoad(text);
    run->variables.racesPlayed.SerializedLoad(played);
    run->system.Update();
  }
  // One Update sees the whole gap, as after time away. Tests that want small steps call this in a
  // loop.
  void Pass(double seconds) {
    clock.Advance(seconds);
    run->system.Update();
  }
  EpicRacesSystem& Race() { return run->system; }
  void Enter() { Race().MarkScreenOpened(); }

  // This registry is apart from the one inside each run. The trophies are registered here, which
  // is why they survive a restart without being copied.
  engine::Dispatcher dispatcher;
  foundation::VariableRegistry registry{dispatcher};
  NoNetwork http;
  foundation::RemoteConfig remote{http, {.defaultsFile = Defaults()}};
  TrophiesSystem trophies{registry};
  platform::SimulatedWallClock clock{1'800'000'000};
  int level = 7;
  // Declared last because it refers to the config, trophies, clock and level above, and is
  // therefore destroyed first.
  std::unique_ptr<GameRun> run = std::make_unique<GameRun>(remote, trophies, clock, level);
};

TEST(OpponentScoreTest, FollowsOnlyTheSeedAndTheTimeAndNeverFalls) {
  for (uint32_t seed : {1u, 77u, 4'000'000'000u}) {
    int last = 0;
    // Steps of 613 seconds do not line up with whole hours, so the 423 samples fall at varied
    // points within the hour. The last is at 258686 of 259200 seconds.
    for (double t = 0; t <= 72 * kHour; t += 613) {
      const int score = OpponentScore(seed, 2, t, 1.0, 0.5);
      EXPECT_GE(score, last) << seed << " at " << t;
      // Asking twice with the same arguments shows that the score keeps no state between calls,
      // which is what lets a restarted game work out the same race.
      EXPECT_EQ(score, OpponentScore(seed, 2, t, 1.0, 0.5));
      last = score;
    }
    // Three days at about a node an hour.
    EXPECT_GT(last, 20);
    EXPECT_LT(last, 160);
  }
  EXPECT_EQ(OpponentScore(5, 1, 0, 1.0, 0.5), 0);
  // The opponent's index takes part in the score, so two opponents under one seed do not run in
  // step.
  EXPECT_NE(OpponentScore(5, 1, 72 * kHour, 1.0, 0.5), OpponentScore(5, 3, 72 * kHour, 1.0, 0.5));
}

// Each pair is index and score. The two sevens come out as players 1 and 4 and the two fours as 0
// and 2, so the local player, at index 0, wins every tie.
TEST(SortPlayersTest, EqualScoresPutTheLowerIndexFirst) {
  const auto sorted = SortPlayers({4, 7, 4, 9, 7});
  const std::vector<std::pair<int, int>> expected{{3, 9}, {1, 7}, {4, 7}, {0, 4}, {2, 4}};
  EXPECT_EQ(sorted, expected);
}

TEST_F(EpicRacesTest, ARaceStartsAtTheUnlockLevelOnly) {
  level = 6;
  Race().Update();
  EXPECT_EQ(Race().State(), EpicRaceState::Locked);
  // The rank is asked for while there are no players, and 0 has to come back without a race behind
  // it.
  EXPECT_EQ(Race().GetPlayerRank(0), 0);
  level = 7;
  Race().Update();
  EXPECT_EQ(Race().State(), EpicRaceState::InProgress);
  EXPECT_EQ(Race().Data().players.size(), 4u);
  // Five scores stand against four players: the local player has a score at index 0 but no entry
  // in players.
  EXPECT_EQ(Race().Data().playersScores, std::vector<int>(5, 0));
  // With no scores the local player leads.
  EXPECT_EQ(Race().GetPlayerRank(0), 0);
  EXPECT_EQ(Race().SecondsLeft(), 72 * 3600);
}

// Reads the scores at 20 hours, jumps to 30, turns the clock back to 20 and walks forward again in
// 100 steps of six minutes. Scores may depend neither on how often Update ran nor on a moment
// earlier than one already reached.
TEST_F(EpicRacesTest, TheOpponentsRaceTheSameAcrossARestartAndTimeAway) {
  Race().Update();
  Pass(20 * kHour);
  const auto scores = Race().Data().playersScores;
  Restart();
  EXPECT_EQ(Race().Data().playersScores, scores);
  // Away for ten hours in one go, or in small steps: the same race.
  Pass(10 * kHour);
  const auto away = Race().Data().playersScores;
  Restart();
  clock.Advance(-10 * kHour);
  Race().Update();
  EXPECT_EQ(Race().Data().playersScores, away) << "a clock turned back takes no node away";
  for (int i = 0; i < 100; ++i) Pass(0.1 * kHour);
  EXPECT_EQ(Race().Data().playersScores, away);
}

TEST_F(EpicRacesTest, LapsQueueTheirPopupsInTheStoredRaceAndEachIsClaimedOnce) {
  Race().Update();
  Enter();
  EXPECT_TRUE(Race().ShouldIncrementScore());
  std::vector<int> heard;
  auto listening = Race().popupQueued.Subscribe([&](const EpicRacePopupData& popup) { heard.push_back(popup.lap); });
  // Nine nodes on a lap of ten is one short of a popup.
  Race().IncrementPlayerScore(0, 9, "game", false);
  EXPECT_FALSE(Race().NextPopup());
  // From node 9 over two whole laps: laps 1 and 2.
  Race().IncrementPlayerScore(0, 12, "game", false);
  EXPECT_EQ(heard, (std::vector<int>{1, 2}));
  EXPECT_EQ(Race().Lap(0), 2);
  EXPECT_EQ(NodeOf(Race().Score(0), Race().NodesPerLap()), 1);
  // Ends the subscription while the run that owns the event still exists, since Restart below
  // replaces that run.
  listening = {};

  Restart();
  ASSERT_TRUE(Race().NextPopup());
  EXPECT_EQ(Race().NextPopup()->lap, 1);
  // Claiming pays the front popup and removes it, so the next one moves up. The restart that
  // follows shows that the removal was stored as well.
  const auto paid = Race().ClaimPopup();
  ASSERT_TRUE(paid);
  EXPECT_EQ(paid->front().amount, 50);
  EXPECT_EQ(Race().NextPopup()->lap, 2);
  Restart();
  EXPECT_TRUE(Race().ClaimPopup());
  EXPECT_FALSE(Race().ClaimPopup()) << "nothing is paid twice";
  EXPECT_EQ(Race().State(), EpicRaceState::InProgress);
}

TEST_F(EpicRacesTest, ARaceEndsAtItsDeadlineWithItsPrizeTrophyAndThemeItem) {
  foundation::IntVariable games{registry, {"games", "games"}, 0};
  foundation::Resource coins{registry, {"coins", "coins"}, {"coins", "coins", "coin"}, nullptr};
  Collections collections{registry, remote, coins, games};
  // Two tiles and one background are on offer from the races, yet a win is expected to add a
  // single id to won.
  collections.tiles.SetValue({.items = {{"domino_04", "epic_races", 0, true}, {"domino_05", "epic_races", 0, true}}});
  collections.themes.SetValue({.items = {{"background_05", "epic_races", 0, true}}});
  std::vector<std::string> won;
  auto rule = Race().popupQueued.Subscribe([&](const EpicRacePopupData& popup) {
    if (auto id = collections.EpicRaces().OnEpicRacePopup(popup, Race().Data().raceNumber)) won.push_back(*id);
  });

  Race().Update();
  Enter();
  // 500 nodes at ten a lap is 50 laps, the number the trophy has to carry, and far ahead of
  // opponents who make about 72 nodes in the same time.
  Race().IncrementPlayerScore(0, 500, "game", false);
  // Empties the 50 lap popups first, so that the front popup after the deadline is the result. The
  // loop stops because ClaimPopup returns no value once nothing is queued.
  while (Race().ClaimPopup()) {
  }
  EXPECT_TRUE(won.empty()) << "laps unlock no theme";
  // Lands exactly on the deadline, which already counts as over.
  Pass(72 * kHour);
  EXPECT_EQ(Race().State(), EpicRaceState::Ended);
  EXPECT_FALSE(Race().ShouldIncrementScore());
  ASSERT_TRUE(Race().NextPopup());
  EXPECT_EQ(Race().NextPopup()->state, EpicRacePopupState::Win);
  EXPECT_EQ(Race().NextPopup()->rank, 0);
  EXPECT_EQ(run->variables.racesPlayed.Value(), 1);
  ASSERT_EQ(trophies.Trophies().size(), 1u);
  EXPECT_EQ(trophies.Trophies()[0].trophyCustomData.laps, 50);
  EXPECT_EQ(won.size(), 1u);

  // Closed and opened again before the claim: the prize still waits, and only one theme was won.
  Restart();
  EXPECT_EQ(Race().NextPopup()->state, EpicRacePopupState::Win);
  // The race stays in Ended until its result is claimed. This claim is what moves it on to the
  // rest, so the state checks around it depend on the order.
  EXPECT_EQ(Race().ClaimPopup()->front().amount, 500);
  EXPECT_EQ(Race().State(), EpicRaceState::Cooldown);
  EXPECT_EQ(Race().SecondsLeft(), 12 * 3600);
  EXPECT_EQ(won.size(), 1u);

  // Stops one second short of the rest's end, and the next second starts the new race. Race
  // numbers count from 0, so the second race is number 1, with its entered mark cleared.
  Pass(12 * kHour - 1);
  EXPECT_EQ(Race().State(), EpicRaceState::Cooldown);
  Pass(1);
  EXPECT_EQ(Race().State(), EpicRaceState::InProgress);
  EXPECT_EQ(Race().Data().raceNumber, 1);
  EXPECT_FALSE(Race().Data().epicRaceScreenOpened);
}

TEST_F(EpicRacesTest, ARaceCountsAsPlayedOnceEnteredAndNotWhenLeftToRun) {
  Race().Update();
  // 80 hours is past the 72 hour deadline, so the Enter after it comes too late to count as an
  // entry.
  Pass(80 * kHour);
  Enter();
  EXPECT_FALSE(Race().Data().epicRaceScreenOpened) << "a race that is over is only looked at";
  EXPECT_TRUE(Race().ClaimPopup());
  EXPECT_EQ(run->variables.racesPlayed.Value(), 0) << "a race never entered leaves the first entry free";
  Pass(12 * kHour);
  ASSERT_TRUE(Race().InProgress());
  Enter();
  // Entering twice adds one to the played count. The entered mark is kept in the stored race, so
  // entering after the restart adds nothing either.
  Enter();
  EXPECT_EQ(run->variables.racesPlayed.Value(), 1);
  Restart();
  Enter();
  EXPECT_EQ(run->variables.racesPlayed.Value(), 1);
}

// Ten nodes finish one lap and queue one popup. The mark that its milestone was taken is stored
// with the race, so it holds after a restart, and with no popup queued there is nothing to take.
TEST_F(EpicRacesTest, APopupsMilestoneIsTakenOnceAcrossARestart) {
  Race().Update();
  Enter();
  Race().IncrementPlayerScore(0, 10, "game", false);
  EXPECT_TRUE(Race().TakePopupMilestone());
  Restart();
  EXPECT_FALSE(Race().TakePopupMilestone());
  Race().ClaimPopup();
  EXPECT_FALSE(Race().TakePopupMilestone()) << "no popup owed";
}

// Each rejected case breaks one field and leaves the others at their defaults, so a failure points
// at that field. A rest of 0 hours is within range and is kept.
TEST(PlayableConfigurationTest, ValuesOutOfRangeTakeTheBuiltInOnes) {
  const EpicRaceConfiguration builtIn;
  struct Case {
    const char* what;
    EpicRaceConfiguration remote;
    // True where all five numbers have to come through unchanged.
    bool kept;
  };
  const Case cases[] = {
      {"as sent", {.duration = 48, .cooldown = 0, .nodes = 12, .opponentsPace = 2, .nodesPaceChange = 1}, true},
      {"no nodes", {.nodes = 0}, false},
      {"nodes below zero", {.nodes = -3}, false},
      {"nodes past any track", {.nodes = 5000}, false},
      {"a race of no time", {.duration = 0}, false},
      {"a race of years", {.duration = 1e12}, false},
      {"a rest below zero", {.cooldown = -1}, false},
      {"a rest of years", {.cooldown = 1e15}, false},
      {"a runaway pace", {.opponentsPace = 1e9}, false},
      {"a pace change past the pace", {.nodesPaceChange = 40}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto config = PlayableConfiguration(c.remote);
    if (c.kept) {
      EXPECT_EQ(config.duration, c.remote.duration);
      EXPECT_EQ(config.cooldown, c.remote.cooldown);
      EXPECT_EQ(config.nodes, c.remote.nodes);
      EXPECT_EQ(config.opponentsPace, c.remote.opponentsPace);
      EXPECT_EQ(config.nodesPaceChange, c.remote.nodesPaceChange);
      continue;
    }
    // Checks limits rather than exact replacements: 5000 nodes, for example, must come back as 1
    // to 100. Durations and rests are in hours, at most 720.
    EXPECT_GT(config.nodes, 0);
    EXPECT_LE(config.nodes, 100);
    EXPECT_GT(config.duration, 0);
    EXPECT_LE(config.duration, 30 * 24);
    EXPECT_GE(config.cooldown, 0);
    EXPECT_LE(config.cooldown, 30 * 24);
    EXPECT_LE(config.opponentsPace, 1000);
    EXPECT_LE(config.nodesPaceChange, 1);
    EXPECT_EQ(config.track, builtIn.track) << "the other values stand";
  }
}

// The race is never entered and its one score call adds 0 nodes, so at the deadline the local
// player has nothing to be ranked on.
TEST_F(EpicRacesTest, ARaceNotEnteredOrNotMovedEndsWithoutAPrize) {
  Race().Update();
  Race().IncrementPlayerScore(0, 0, "game", false);
  Pass(80 * kHour);
  ASSERT_TRUE(Race().NextPopup());
  EXPECT_EQ(Race().NextPopup()->state, EpicRacePopupState::RaceEnded);
  // The claim returns a value that holds an empty list. That differs from the missing value
  // returned when no popup is queued, so the popup is there to be claimed although it pays
  // nothing.
  EXPECT_TRUE(Race().ClaimPopup()->empty());
  EXPECT_TRUE(trophies.Trophies().empty());
  // Nodes after the deadline go nowhere.
  Race().IncrementPlayerScore(0, 5, "game", false);
  EXPECT_EQ(Race().Score(0), 0);
}

TEST_F(EpicRacesTest, FinalRewardsGoByPlaceWithTheLowerPlacesSharingTheThird) {
  const auto& rewards = Race().Configuration().finalRewards;
  for (int rank : {0, 1, 2, 3, 4}) {
    const auto paid = Race().PopupRewards({EpicRacePopupState::Win, 0, rank});
    // Compares addresses, so ranks 2, 3 and 4 must give the very same list and not just an equal
    // one.
    EXPECT_EQ(&rewards.ForPlace(rank), rank == 0   ? &rewards.firstPlaceRewards
                                       : rank == 1 ? &rewards.secondPlaceRewards
                                                   : &rewards.thirdPlaceRewards);
    // The third place list keeps both its entries here, the one with amount 0 included.
    EXPECT_EQ(paid.size(), rewards.ForPlace(rank).size());
  }
  // Rank 0 would be first place, but the state decides first: a race that merely ended pays
  // nothing.
  EXPECT_TRUE(Race().PopupRewards({EpicRacePopupState::RaceEnded, 0, 0}).empty());
}

TEST_F(EpicRacesTest, TheCabinetShowsTheRunningAndTheNextRace) {
  // Before the first Update there is no race and the cabinet has nothing to show. Once race 0
  // runs, the upcoming entry carries number 1.
  EXPECT_TRUE(trophies.ManagedTrophies().empty());
  Race().Update();
  const auto managed = trophies.ManagedTrophies();
  ASSERT_EQ(managed.size(), 2u);
  EXPECT_EQ(managed[0].trophy, "epic_race_current");
  EXPECT_EQ(managed[1].trophy, "epic_race_upcoming");
  EXPECT_EQ(managed[1].trophyCustomData.raceNumber, 1);
}

// The expected presses show the order of the rules. Too few players or no connection stops even a
// free start; then a first race or one already entered opens free; then the ticket cost decides,
// and at cost 0 the ad setting does. A cost of 1 with no ticket held turns into an ad, while a
// cost of 2 with one held leads to the shop.
TEST(PlayButtonRulesTest, DecidesWhatAStartCosts) {
  struct Case {
    const char* what;
    PlayButtonRules rules;
    int players;
    bool online;
    bool showsTickets;
    PlayPress press;
  };
  const Case cases[] = {
      {"first race", {.racesPlayed = 0, .adRequired = true, .ticketCost = 2}, 4, true, false, PlayPress::Open},
      {"one ticket, none held: an ad",
       {.racesPlayed = 1, .adRequired = false, .ticketCost = 1, .tickets = 0},
       4,
       true,
       false,
       PlayPress::WatchAd},
      {"one ticket held", {.racesPlayed = 1, .ticketCost = 1, .tickets = 1}, 4, true, true, PlayPress::SpendTickets},
      {"two tickets, one held: the shop",
       {.racesPlayed = 1, .ticketCost = 2, .tickets = 1},
       4,
       true,
       true,
       PlayPress::OpenShop},
      {"entered already", {.racesPlayed = 1, .screenOpened = true, .ticketCost = 2}, 4, true, false, PlayPress::Open},
      {"nothing asked", {.racesPlayed = 3, .adRequired = false, .ticketCost = 0}, 4, true, false, PlayPress::Open},
      {"an ad asked", {.racesPlayed = 3, .adRequired = true, .ticketCost = 0}, 4, true, true, PlayPress::WatchAd},
      {"three players", {.racesPlayed = 0}, 3, true, false, PlayPress::NoInternet},
      {"offline", {.racesPlayed = 0}, 4, false, false, PlayPress::NoInternet},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Tickets are in use exactly when the press spends them or sends the player to buy more.
    EXPECT_EQ(c.rules.ShouldUseTickets(), c.press == PlayPress::SpendTickets || c.press == PlayPress::OpenShop);
    EXPECT_EQ(DecidePlayPress(c.rules, c.players, c.online), c.press);
  }
  // The plain label shows unless tickets are paid; the price shows whenever a start is not free.
  EXPECT_FALSE(cases[1].rules.ShouldUseTickets());
  // Index 1 is the start that costs one ticket with none held, so rows added to the table belong
  // after it.
  EXPECT_TRUE(cases[1].rules.ShouldShowTickets());
}

// Positions are in laps, so node 8 of 10 is 0.8. Time is the distance times 6 seconds, held
// between 0.6 and 3: three nodes take 0.3 * 6 = 1.8, and 33 nodes would take 19.8 and are cut to
// 3.
TEST(RaceTrackTest, TokensMoveForwardAcrossTheStartWithinTheirDurations) {
  const TokenTimings timings{.perTrack = 6, .minimum = 0.6f, .maximum = 3};
  struct Case {
    int score, shown;
    bool animate;
    double from, to;
    float seconds;
  };
  const Case cases[] = {
      {7, 7, false, 0, 0, 0},         // unchanged: placed, not moved
      {11, 8, true, 0.8, 1.1, 1.8f},  // from node 8 to node 1 of the next lap: on across the start
      {3, 2, true, 0.2, 0.3, 0.6f},   // one node: the shortest time
      {35, 2, true, 0.2, 3.5, 3.0f},  // laps at once: the longest
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.score);
    const auto move = PlanTokenMove(c.score, c.shown, 10, timings);
    EXPECT_EQ(move.animate, c.animate);
    // A token that is placed has no path, so its positions and time are left unchecked.
    if (!c.animate) continue;
    EXPECT_NEAR(move.from, c.from, 1e-9);
    EXPECT_NEAR(move.to, c.to, 1e-9);
    EXPECT_GT(move.to, move.from);
    EXPECT_FLOAT_EQ(move.seconds, c.seconds);
  }
}

TEST(RaceTrackTest, TheTrackLoopsAndStandsTheNodesOnIt) {
  const RaceTrack track(TrackWaypoints({800, 1000}), 10);
  EXPECT_NEAR(glm::distance(track.PointAt(1.25), track.PointAt(0.25)), 0, 1e-3);
  EXPECT_NEAR(glm::distance(track.PointAt(1.0), track.PointAt(0.0)), 0, 1e-3);
  for (int node = 0; node < 10; ++node) {
    // The remainder pairs node 9 with node 0, so the gap across the start is measured too.
    const auto here = track.NodePosition(node), next = track.NodePosition((node + 1) % 10);
    EXPECT_GT(glm::distance(here, next), 100) << node;
    // The track is centred on the origin: half of 800 by 1000 is 400 by 500, with 50 allowed
    // beyond that for the curve.
    EXPECT_LE(std::abs(here.x), 450);
    EXPECT_LE(std::abs(here.y), 550);
  }
  // Two tokens already on a node: the third stands two offsets along.
  EXPECT_EQ(OverlapPosition({10, 10}, {0, -30}, 3), glm::vec2(10, -50));
}

// Race numbers start at 0 and designs at 1, so race 56 has design 57 and race 57 starts over at
// design 1. Places past 4 use the cup of place 4.
TEST(CupNameTest, RaceNumbersWrapAndTheLowerPlacesShareOneCup) {
  EXPECT_EQ(CupName(0, 1), "cup_1_1");
  EXPECT_EQ(CupName(57, 1), CupName(0, 1));
  EXPECT_EQ(CupName(56, 2), "cup_57_2");
  EXPECT_EQ(CupName(3, 4), "cup_4_4");
  EXPECT_EQ(CupName(3, 5), "cup_4_4");
}

TEST(CupsHandlerTest, EveryCupNameResolvesAndOthersDoNot) {
  for (int design = 1; design <= CupsHandler::TotalTrophies; ++design) {
    for (int place = 1; place <= 4; ++place) {
      EXPECT_NE(CupsHandler::Find("cup_" + std::to_string(design) + "_" + std::to_string(place)), nullptr)
          << design << " " << place;
    }
  }
  EXPECT_EQ(CupsHandler::GetCupSprite(57, 1), CupsHandler::GetCupSprite(0, 1));
  EXPECT_EQ(CupsHandler::GetCupSprite(9, 5), CupsHandler::GetCupSprite(9, 4));
  EXPECT_NE(CupsHandler::GetCupSprite(9, 3), CupsHandler::GetCupSprite(9, 4));
  // A name must match as a whole: out-of-range designs and places, a missing place, a trailing
  // letter, another prefix and the empty name all give null.
  for (const char* name : {"cup_0_1", "cup_58_1", "cup_1_0", "cup_1_5", "cup_1", "cup_1_1x", "medal_1_1", ""}) {
    EXPECT_EQ(CupsHandler::Find(name), nullptr) << name;
  }
}

// Ten seconds left already locks the button, while exactly 24 hours left is not yet red.
TEST(RaceScreenRulesTest, TheButtonLocksAtTenSecondsAndTheTimerReddensUnderADay) {
  EXPECT_FALSE(BoosterLocked(11));
  EXPECT_TRUE(BoosterLocked(10));
  EXPECT_TRUE(BoosterLocked(0));
  EXPECT_FALSE(TimerIsRed(24 * 3600));
  EXPECT_TRUE(TimerIsRed(23 * 3600 + 59 * 60));
}

TEST_F(EpicRacesTest, AWonMatchFeedsOnlyARaceEnteredAndReadable) {
  // The condition refers to the live system and looks again at each IsValid, so one object follows
  // the race through every change below.
  EpicRaceShouldIncrementScoreCondition condition(Race());
  EXPECT_FALSE(condition.IsValid()) << "no race yet";
  Race().Update();
  EXPECT_FALSE(condition.IsValid()) << "not entered";
  Enter();
  EXPECT_TRUE(condition.IsValid());
  // A record whose scores do not hold the five players is not fed.
  run->variables.data.Edit().playersScores.resize(3);
  EXPECT_FALSE(condition.IsValid());
}

}  // namespace
}  // namespace events
