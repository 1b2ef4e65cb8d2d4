// The leagues over a profile on a hand-stepped engine: four leagues in a remote record of their own,
// the local notifications on a device in memory, and texts that are their keys with their values.
#pragma once

#include <gtest/gtest.h>

#include <fstream>

#include "events/leagues/leagues_handler.hpp"
#include "foundation/ui/analytics_recorder.hpp"
#include "platform/desktop/memory_notifications.hpp"
#include "profile/profile_fixture.hpp"

namespace events::testing {

// Four leagues over the fixture's levels of 100, 200 and 300 (then 300 each): the first opens before
// its first room, the third one level before its rooms, the fourth much later.
inline constexpr const char* kLeagues = R"({"leagues_data": {
  "active": true, "unlock_level": 2, "penalty_notification_delays": [24, 48],
  "penalties": [{"hours": 24, "penalty": 10}, {"hours": 48, "penalty": 20}],
  "leagues": [
    {"id": 1, "players": 100, "display_level": 1, "rooms": [
      {"min_level": 2, "cost": 10, "score_win": 50, "reward": {"won": 40, "lost": 4},
       "reward_xp": {"won": 30, "lost": 3}},
      {"min_level": 3, "cost": 20, "score_win": 100}, {"min_level": 4, "cost": 30, "score_win": 150}]},
    {"id": 2, "players": 200, "display_level": 5, "rooms": [
      {"min_level": 5, "cost": 40}, {"min_level": 6, "cost": 50}, {"min_level": 7, "cost": 60}]},
    {"id": 3, "players": 300, "display_level": 8, "rooms": [
      {"min_level": 9, "cost": 70}, {"min_level": 10, "cost": 80}, {"min_level": 11, "cost": 90}]},
    {"id": 4, "players": 400, "display_level": 20, "rooms": [{"min_level": 20, "cost": 100}]}]}})";

inline std::filesystem::path WriteLeagueDefaults() {
  auto file =
      std::filesystem::temp_directory_path() /
      ("leagues_defaults_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".json");
  std::ofstream(file) << kLeagues;
  return file;
}

class LeaguesHandlerTest : public profile::testing::ProfileTest {
 protected:
  LeaguesHandlerTest() { SetLevel(2); }

  // The level and the total experience at its start.
  void SetLevel(int level) {
    stored.achievedLevel.SetValue(level);
    stored.expTotal.SetValue(exp.TotalXpForLevel(level - 1));
  }
  void IdleFor(double hours) { stored.lastGainedXp.SetValue(platform::ToCalendar(clock.UnixSeconds() - hours * 3600)); }
  void Start() {
    systemsInitialized.Invoke();
    engine.Frame(0);
  }

  foundation::RemoteConfig leaguesRemote{http, {.defaultsFile = WriteLeagueDefaults()}};
  LeaguesVariables variables{registry, leaguesRemote};
  foundation::IntVariable rankDifference{registry, Key("latest_league_rank_difference"), 0};
  platform::MemoryNotifications device{clock};
  foundation::testing::RecordedAnalytics recorded;
  foundation::LocalNotifSystem notifications{device, clock, registry, recorded.shortcuts};
  // Each text is its key with its two values after it.
  foundation::Localizer localizer{[](std::string_view key) { return std::string(key) + " {0} {1}"; }, nullptr};
  engine::Random random{7};
  foundation::SimpleEvent systemsInitialized;
  LeaguesHandler handler{{.variables = variables,
                          .exp = exp,
                          .lastGainedXp = stored.lastGainedXp,
                          .latestRankDifference = rankDifference,
                          .notifications = notifications,
                          .localizer = localizer,
                          .clock = clock,
                          .routines = engine.GetRoutines(),
                          .random = random,
                          .onSystemsInitialized = systemsInitialized}};
};

}  // namespace events::testing
