// The leagues' arithmetic and bookkeeping: the rank curve with its penalty, the walk to the current
// league and room, the shown player counts, the start-up steps, the penalty warnings, and remote
// records that the leagues cannot stand on.
#include <gtest/gtest.h>

#include "events/leagues/leagues_fixture.hpp"

namespace events {
namespace {

using testing::LeaguesHandlerTest;

TEST_F(LeaguesHandlerTest, TheRankFollowsItsCurveWithinOneToPlayers) {
  // Over a league of 100 whose span a is 1000: A = 900 and 95 % of N = 1900.
  struct Case {
    const char* what;
    float players;
    int xp;
    int hours;
    int rank;
  };
  const Case cases[] = {
      {"just reached the league: last place", 100, 900, 0, 100},
      {"at 95 % of the next league: first place", 100, 1900, 0, 1},
      {"beyond it the rank stays first", 100, 5000, 0, 1},
      {"half way the curve has fallen steeply", 100, 1400, 0, 10},
      {"just below the first room's total", 100, 899, 0, 100},
      {"far below it: still last, not first", 100, 700, 0, 100},
      {"47 idle hours add 10 %", 100, 1400, 47, 11},
      {"48 idle hours add both steps", 100, 1400, 48, 13},
      {"the penalty never passes the last place", 100, 900, 48, 100},
      {"nor lifts the first place off 1", 100, 1900, 48, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(handler.GetRank(c.players, c.xp, 900, 2000, c.hours > 0, c.hours), c.rank);
  }
}

TEST_F(LeaguesHandlerTest, ARankIsNeverReadFromAValueThatIsNotFinite) {
  // Ten players make the curve 0 / 0 where the league begins.
  EXPECT_EQ(handler.GetRank(10, 900, 900, 2000, false, 0), 10);
  // Five players put the curve's pole at d = 100 over a span of 1000.
  EXPECT_EQ(handler.GetRank(5, 1000, 900, 2000, false, 0), 5);
  // An empty span: the league begins where the next one is reached.
  EXPECT_EQ(handler.GetRank(100, 900, 950, 1000, true, 48), 100);
  for (int xp = 880; xp < 3000; xp += 7) {
    const int rank = handler.GetRank(5, xp, 900, 2000, true, 24);
    EXPECT_GE(rank, 1);
    EXPECT_LE(rank, 5);
  }
}

TEST_F(LeaguesHandlerTest, ThePenaltySumsTheStepsReached) {
  EXPECT_FLOAT_EQ(handler.GetPenalty(0), 0);
  EXPECT_FLOAT_EQ(handler.GetPenalty(23.9), 0);
  EXPECT_FLOAT_EQ(handler.GetPenalty(24), 0.1f);
  EXPECT_FLOAT_EQ(handler.GetPenalty(47), 0.1f);
  EXPECT_FLOAT_EQ(handler.GetPenalty(48), 0.3f);
  EXPECT_FLOAT_EQ(handler.GetPenalty(1000), 0.3f);
}

TEST_F(LeaguesHandlerTest, TheCurrentLeagueIsTheFirstWithARoomAhead) {
  struct Case {
    int level;
    int index;
    int room;  // the min_level of the current room
  };
  const Case cases[] = {
      {1, 0, 4},   // no room of the first league reached: league 0, its last room
      {2, 0, 2},   // the first room reached, two ahead
      {4, 0, 4},   // every room of the first league, the second not yet available
      {5, 1, 5},   // into the second league
      {7, 1, 7},   // every room of the second, the third not yet available
      {8, 1, 7},   // the third is available but none of its rooms reached: the one before it
      {9, 2, 9},   // into the third
      {30, 3, 20}  // every room of every league: the last available league
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    SetLevel(c.level);
    EXPECT_EQ(handler.GetCurrentLeagueIndex(), c.index);
    ASSERT_NE(handler.GetCurrentRoomData(), nullptr);
    EXPECT_EQ(handler.GetCurrentRoomData()->min_level, c.room);
  }
  SetLevel(8);
  EXPECT_EQ(handler.TotalLeaguesCount(), 3);
  EXPECT_EQ(handler.GetNextLeagueData()->id, 3);
  SetLevel(30);
  EXPECT_EQ(handler.GetNextLeagueData(), nullptr);
}

TEST_F(LeaguesHandlerTest, WithNoLeagueAvailableTheIndexIsZero) {
  auto data = handler.Data();
  for (auto& league : data.leagues) league.display_level += 10;
  variables.config.SetValue(data);
  SetLevel(2);
  EXPECT_EQ(handler.TotalLeaguesCount(), 0);
  EXPECT_EQ(handler.GetCurrentLeagueIndex(), 0);
  EXPECT_EQ(handler.GetNextLeagueData(), nullptr);
}

TEST_F(LeaguesHandlerTest, TheRankInTheCurrentLeagueCountsTheIdleHoursSinceTheLastGain) {
  // League 1: its first room at level 2 (100 in total); with the next league not yet available the
  // span runs to five levels past its last room, level 9 (2100 in total).
  SetLevel(2);
  IdleFor(0);
  EXPECT_EQ(handler.GetRank(), handler.GetRank(100, 100, 100, 2100, false, 0));
  EXPECT_EQ(handler.GetRank(), 100);
  exp.AddExp(300, "league_reward");
  const int rested = handler.GetRank();
  EXPECT_EQ(rested, handler.GetRank(100, 400, 100, 2100, false, 0));
  EXPECT_LT(rested, 100);
  // Every gain writes the time of the last one.
  EXPECT_EQ(handler.HoursOfInactivity(), 0);
  clock.Advance(47.9 * 3600);
  EXPECT_EQ(handler.HoursOfInactivity(), 47);
  EXPECT_EQ(handler.GetRank(), handler.GetRank(100, 400, 100, 2100, true, 47));
  EXPECT_EQ(handler.GetTotalRanksLost(), handler.GetRank(true, 47) - handler.GetRank(false, 47));
  EXPECT_GT(handler.GetTotalRanksLost(), 0);
  // A clock turned back gives no idle time.
  clock.Advance(-100 * 3600);
  EXPECT_EQ(handler.HoursOfInactivity(), 0);
}

TEST_F(LeaguesHandlerTest, EveryLeagueShowsAPlayerCountAFewPerCentAboveItsOwn) {
  SetLevel(30);
  for (uint64_t seed = 1; seed < 40; ++seed) {
    random.Seed(seed);
    handler.RecalculatePlayersPerLeague();
    for (const auto& league : handler.Data().leagues) {
      const int shown = handler.DisplayPlayers(league);
      EXPECT_GE(shown, league.players);
      EXPECT_LE(shown, static_cast<int>(league.players * 1.05f));
    }
  }
  // Drawn once a run: asking again shows the same count.
  const auto& first = handler.Data().leagues[0];
  EXPECT_EQ(handler.DisplayPlayers(first), handler.DisplayPlayers(first));
}

TEST_F(LeaguesHandlerTest, ALeagueAvailableOnlyLaterStillHasItsPlayerCount) {
  SetLevel(2);
  handler.RecalculatePlayersPerLeague();
  SetLevel(9);
  // Fetched later with more players: the shown count follows the record's own.
  auto data = handler.Data();
  data.leagues[2].players = 1000;
  variables.config.SetValue(data);
  const int shown = handler.DisplayPlayers(handler.Data().leagues[2]);
  EXPECT_GE(shown, 1000);
  EXPECT_LE(shown, 1050);
}

TEST_F(LeaguesHandlerTest, StartUpGivesANewPlayerNoIdleTimeAndKeepsARecentOne) {
  struct Case {
    platform::CalendarTime stored;
    bool replaced;
  };
  const Case cases[] = {
      {platform::CalendarTime{}, true},                            // a new install's default
      {{.year = 2023, .month = 12, .day = 31, .hour = 23}, true},  // the last year a default can hold
      {{.year = 2024, .month = 1, .day = 1}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored.year);
    stored.lastGainedXp.SetValue(c.stored);
    Start();
    const auto after = stored.lastGainedXp.Value();
    EXPECT_EQ(platform::FromCalendar(after) == clock.UnixSeconds(), c.replaced);
    if (!c.replaced) EXPECT_EQ(platform::FromCalendar(after), platform::FromCalendar(c.stored));
  }
}

TEST_F(LeaguesHandlerTest, StartUpShowsTheRanksLostAndForgetsTheLeagueMatch) {
  exp.AddExp(300, "gameplay_reward");
  IdleFor(50);
  handler.StartLeagueGame(1, 2);
  variables.newLeaguePlayed.SetValue(true);
  variables.unlockedLeagueId.SetValue(0);
  const int lost = handler.GetTotalRanksLost();
  ASSERT_GT(lost, 0);
  Start();
  EXPECT_EQ(rankDifference.Value(), -lost);
  EXPECT_EQ(handler.PlayingLeague(), 0);
  EXPECT_EQ(handler.PlayingRoom(), 0);
  // The news of a new league is settled half a second later; the league is still the one last seen.
  RunFor(0.6);
  EXPECT_TRUE(variables.newLeaguePlayed.Value());
  EXPECT_EQ(variables.unlockedLeagueId.Value(), 0);
  // A later start in the next league drops the flag and remembers the new league.
  handler.CheckIfNewLeagueUnlocked();
  SetLevel(5);
  RunFor(0.4);
  EXPECT_EQ(variables.unlockedLeagueId.Value(), 0);
  RunFor(0.2);
  EXPECT_FALSE(variables.newLeaguePlayed.Value());
  EXPECT_EQ(variables.unlockedLeagueId.Value(), 1);
}

TEST_F(LeaguesHandlerTest, ThePenaltyWarningSaysWhatAnAbsenceWouldCost) {
  exp.AddExp(300, "gameplay_reward");
  // No hours away, no warning.
  EXPECT_FALSE(handler.DailyPenaltyNotification(0));
  auto warning = handler.DailyPenaltyNotification(48);
  ASSERT_TRUE(warning);
  const int with = handler.GetRank(true, 48);
  const int without = handler.GetRank(false, 48);
  EXPECT_EQ(warning->title, "notification_daily_penalty_title {0} {1}");
  EXPECT_EQ(warning->message, fmt::format("notification_daily_penalty_description {} {}", with - without, with));
  EXPECT_EQ(warning->delay, 48 * 3600);
  EXPECT_EQ(warning->data, "");
  // At the last place the penalty changes nothing.
  SetLevel(2);
  EXPECT_FALSE(handler.DailyPenaltyNotification(48));
  // At the first place neither.
  stored.expTotal.SetValue(5000);
  EXPECT_FALSE(handler.DailyPenaltyNotification(48));
}

TEST_F(LeaguesHandlerTest, StartUpRegistersOneWarningPerDelayWhileTheLeaguesAreOn) {
  exp.AddExp(300, "gameplay_reward");
  Start();
  notifications.EnterBackground();
  ASSERT_EQ(device.Pending().size(), 2u);
  EXPECT_EQ(device.Pending()[0].fireAt, clock.UnixSeconds() + 24 * 3600);
  EXPECT_EQ(device.Pending()[1].fireAt, clock.UnixSeconds() + 48 * 3600);
  notifications.ReturnFromBackground();
  // Below the unlock level nobody is warned.
  SetLevel(1);
  notifications.EnterBackground();
  EXPECT_TRUE(device.Pending().empty());
}

TEST_F(LeaguesHandlerTest, SwitchedOffTheLeaguesRegisterNoWarning) {
  auto data = handler.Data();
  data.active = false;
  variables.config.SetValue(data);
  exp.AddExp(300, "gameplay_reward");
  Start();
  notifications.EnterBackground();
  EXPECT_TRUE(device.Pending().empty());
}

TEST_F(LeaguesHandlerTest, TheRoomsOfALeagueMatchAreFoundByLeagueIdAndRoomIndex) {
  SetLevel(5);
  handler.StartLeagueGame(2, 1);
  ASSERT_NE(handler.GetPlayingRoomData(), nullptr);
  EXPECT_EQ(handler.GetPlayingRoomData()->cost, 50);
  handler.StartLeagueGame(2, 3);
  EXPECT_EQ(handler.GetPlayingRoomData(), nullptr);
  handler.StartLeagueGame(3, 0);  // not available yet
  EXPECT_EQ(handler.GetPlayingRoomData(), nullptr);
  ASSERT_TRUE(handler.IsNewRoomUnlocked(6));
  EXPECT_EQ(handler.IsNewRoomUnlocked(6)->leagueId, 2);
  EXPECT_EQ(handler.IsNewRoomUnlocked(6)->roomIndex, 1);
  EXPECT_FALSE(handler.IsNewRoomUnlocked(12));
  // Rooms open by level only as the record says; nothing stops a room below its level.
  EXPECT_EQ(LeaguesHandler::GetMinLevelForRoom(handler.Data().leagues[0].rooms[2]), 4);
}

TEST_F(LeaguesHandlerTest, TheHomeTutorialUnlocksTheLeaguesBeforeTheirLevel) {
  SetLevel(1);
  EXPECT_FALSE(handler.IsUnlocked());
  variables.leaguesMainTutorial.SetValue(true);
  EXPECT_TRUE(handler.IsUnlocked());
  EXPECT_TRUE(handler.IsExistingLeaguePlayer());
}

class LeaguesRecordTest : public LeaguesHandlerTest {
 protected:
  void Deliver(const std::string& json) { leaguesRemote.SyncOverride("leagues_data", nlohmann::json::parse(json)); }
};

TEST_F(LeaguesRecordTest, AnEmptyRemoteTextKeepsTheRecordHeld) {
  Deliver(R"({"active": true, "unlock_level": 3, "leagues": [{"id": 9, "players": 50, "rooms": [{"cost": 1}]}]})");
  ASSERT_EQ(handler.Data().leagues.size(), 1u);
  Deliver(R"("")");
  ASSERT_EQ(handler.Data().leagues.size(), 1u);
  EXPECT_EQ(handler.Data().leagues[0].id, 9);
  EXPECT_EQ(handler.UnlockLevel(), 3);
}

TEST_F(LeaguesRecordTest, WhatTheLeaguesCannotStandOnIsLeftOut) {
  Deliver(R"({"active": true, "unlock_level": 2,
    "penalties": [{"hours": 24, "penalty": 10}, {"hours": -1, "penalty": 10}, {"hours": 48, "penalty": -50}],
    "penalty_notification_delays": [24, -24],
    "leagues": [
      {"id": 1, "players": 0, "display_level": 1, "rooms": [{"min_level": 1}]},
      {"id": 2, "players": 10, "display_level": 2, "rooms": []},
      {"id": 3, "players": 10, "display_level": 2, "rooms": [{"min_level": 2, "cost": -5}]},
      {"id": 4, "players": 11, "display_level": 3, "rooms": [{"min_level": 3, "cost": -5}, {"min_level": 4}]},
      {"id": 8, "players": 10, "display_level": 3, "rooms": [{"min_level": 8}]},
      {"id": 5, "players": 10, "display_level": 1, "rooms": [{"min_level": 5}]},
      {"id": 6, "players": 9, "display_level": 3, "rooms": [{"min_level": 6}]},
      {"id": 7, "players": 2000000000, "display_level": 3, "rooms": [{"min_level": 7}]}]})");
  const auto& data = handler.Data();
  ASSERT_EQ(data.leagues.size(), 1u);
  EXPECT_EQ(data.leagues[0].id, 4);
  ASSERT_EQ(data.leagues[0].rooms.size(), 1u);
  EXPECT_EQ(data.leagues[0].rooms[0].min_level, 4);
  EXPECT_EQ(data.penalties.size(), 1u);
  EXPECT_EQ(data.penalty_notification_delays, std::vector<int>{24});
}

TEST_F(LeaguesRecordTest, HugePenaltyStepsWorsenTheRankToLastPlaceAndNeverWrapRound) {
  Deliver(R"({"active": true, "unlock_level": 2,
    "penalties": [{"hours": 1, "penalty": 2000000000}, {"hours": 2, "penalty": 2000000000}],
    "leagues": [{"id": 1, "players": 100, "display_level": 1, "rooms": [{"min_level": 2}, {"min_level": 4}]}]})");
  EXPECT_GT(handler.GetPenalty(5), 1.0f);
  stored.expTotal.SetValue(exp.TotalXpForLevel(1) + 150);
  EXPECT_LT(handler.GetRank(false, 5), 100);
  EXPECT_EQ(handler.GetRank(true, 5), 100);
}

TEST_F(LeaguesRecordTest, ANextLeagueBeginningNoHigherLeavesTheRankItsSpanAndIsToldOfOnce) {
  std::vector<std::string> warnings;
  engine::log::SetSink([&warnings](engine::Severity severity, std::string_view channel, std::string_view message) {
    if (severity == engine::Severity::Warning && channel == "Leagues") warnings.emplace_back(message);
  });
  // The second league opens at level 1 but its first room is the first league's own.
  Deliver(R"({"active": true, "unlock_level": 2, "leagues": [
      {"id": 1, "players": 100, "display_level": 1, "rooms": [{"min_level": 2}, {"min_level": 3}]},
      {"id": 2, "players": 100, "display_level": 1, "rooms": [{"min_level": 2}, {"min_level": 20}]}]})");
  warnings.clear();
  // Half a level into the first league: the rank stands between last and first, not at either end.
  SetLevel(2);
  stored.expTotal.SetValue(exp.TotalXpForLevel(1) + 100);
  ASSERT_EQ(handler.GetCurrentLeagueIndex(), 0);
  const int rank = handler.GetRank(false, 0);
  EXPECT_GT(rank, 1);
  EXPECT_LT(rank, 100);
  handler.GetRank();
  EXPECT_EQ(warnings.size(), 1u) << "told of once, however often the rank is read";
  engine::log::SetSink(nullptr);
}

TEST_F(LeaguesRecordTest, ARecordWithNoUsableLeagueLeavesTheOneHeld) {
  for (const char* json : {R"({"active": true, "leagues": []})",
                           R"({"active": true, "leagues": [{"id": 1, "players": -3, "rooms": [{}]}]})",
                           R"({"active": true, "leagues": [{"id": 1, "players": 10, "rooms": []}]})"}) {
    SCOPED_TRACE(json);
    Deliver(json);
    EXPECT_EQ(handler.Data().leagues.size(), 4u);
    EXPECT_EQ(handler.UnlockLevel(), 2);
  }
}

}  // namespace
}  // namespace events
