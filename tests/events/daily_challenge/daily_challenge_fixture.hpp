// The daily challenge's controller over its stored and remote values, on a clock that stands at a
// Monday morning, 4 January 2027.
#pragma once

#include "engine/engine_fixture.hpp"
#include "events/daily_challenge/daily_challenge_controller.hpp"
#include "profile/profile_fixture.hpp"

namespace events::testing {

// The tests' expected numbers rest on these values. Both knobs are 1, so base amounts come through
// unscaled until a test changes them, and the three splits add up to 80, leaving 20 percent for
// the fourth gift box.
inline const char* kChallengeDefaults = R"({
  "daily_challenge_enabled": true, "daily_challenge_unlock_level": 4,
  "reward_daily_challenge_coins": 50, "cost_challenge": 100, "knob_sc_source": 1, "knob_hc_sink": 1.0,
  "reward_daily_challenge_completion": {"id": "coins", "amount": 50},
  "rewards_daily_challenge": {"rewards": [{"id": "coins", "amount": 100}, {"id": "hints", "amount": 3},
                                          {"id": "lucky_spin", "amount": 1}, {"id": "coins", "amount": 300}]},
  "daily_challenge_gift_splits": [20, 30, 30], "daily_challenge_collect_delay": 2.0,
  "daily_challenge_ads_multiplier": 2, "daily_challenge_ai_levels": [1, 3, 5]
})";

class DailyChallengeTest : public engine::testing::EngineTest {
 protected:
  // 2027-01-04 09:00 UTC, a Monday.
  static constexpr double kMonday = 1799053200;
  static constexpr int64_t kDay = 86400;

  static CalendarDay Jan(int day) { return {2027, 1, day}; }
  // Wins steps 0 up to steps - 1 in order, starting from 0 even when some are already won, so a
  // call names the total to reach and not a number to add.
  void Win(CalendarDay day, int steps) {
    for (int step = 0; step < steps; ++step) controller.WinStep(day, step);
  }

  // Members are built in the order declared, and the later ones hold on to the earlier: the
  // controller needs the variables and clock, the variables need the registry and remote values.
  foundation::VariableRegistry registry{engine.GetDispatcher()};
  profile::testing::NoNetwork http;
  foundation::RemoteConfig remote{http, {.defaultsFile = profile::testing::WriteDefaults(kChallengeDefaults)}};
  platform::SimulatedWallClock clock{kMonday};
  DailyChallengeVariables variables{registry, remote};
  DailyChallenge_Controller controller{variables, clock};
};

}  // namespace events::testing
