/*
 * Tests timers that compare wall-clock timestamps, countdowns that run on the engine's clock, and
 * small helpers for promises, remote rewards and conversions. A simulated wall clock and the
 * engine's time are separate here, and Tick moves both by a second so that the updater's tick sees
 * a clock that has moved. Timers subscribe to the shared updater when started and leave it when
 * they expire or are stopped. Log lines are collected because several misuses are reported only
 * there.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/engine_fixture.hpp"
#include "foundation/common/extensions.hpp"
#include "foundation/common/promise.hpp"
#include "foundation/remote/records.hpp"
#include "foundation/time/simple_timer.hpp"
#include "foundation/time/timer_with_offset.hpp"

namespace foundation {
namespace {

// A fixed start lets expected timestamps be written out, as in the JSON compared further down.
constexpr double kStart = 1'700'000'000;

class TimerFixture : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    engine::log::SetSink([this](engine::Severity, std::string_view channel, std::string_view line) {
      lines.push_back(std::string(channel) + ": " + std::string(line));
    });
  }
  // Cleared because the sink captures this fixture, which is about to go away.
  void TearDown() override { engine::log::SetSink(nullptr); }
  // One tick of the updater, with the device's clock moving along.
  void Tick() {
    // The wall clock goes first: the tick fires inside RunFor and must already read the new
    // second, or the remaining time would lag one behind.
    wall.Advance(1);
    RunFor(1);
  }

  platform::SimulatedWallClock wall{kStart};
  VariableRegistry registry{engine.GetDispatcher()};
  TimeUpdater updater{engine.GetRoutines()};
  std::vector<std::string> lines;
};

TEST_F(TimerFixture, CountsDownByTicksAndExpiresOnce) {
  TimerWithOffsetVariable race(registry, {"race", "race_timer"}, updater, wall);
  int expired = 0;
  auto subscription = race.onExpired.Subscribe([&] { ++expired; });
  race.SetStartAndEndTime(int64_t(kStart), int64_t(kStart) + 90);
  EXPECT_EQ(race.GetRemainingTime().count(), 90);
  Tick();
  EXPECT_EQ(race.GetRemainingTime().count(), 89);
  // With the tick above this makes 96, six past the 90 second deadline, so there are ticks in
  // which a second expiry could wrongly fire. The wall clock keeps moving after the timer stops,
  // which is why the remaining time goes negative.
  for (int i = 0; i < 95; ++i) Tick();
  EXPECT_EQ(expired, 1);
  EXPECT_TRUE(race.Expired());
  EXPECT_FALSE(updater.Ticking());
  EXPECT_LT(race.GetRemainingTime().count(), 0);
  race.Update();  // an expired timer asked again does not finish again
  // Moving the clock forward another day must not expire it again either.
  race.SetTimeOffset({.d = 1});
  EXPECT_EQ(expired, 1);
}

// One day adds 86400 seconds, far past the 3600 second deadline, so expiry happens inside
// SetTimeOffset without waiting for a tick.
TEST_F(TimerFixture, AnOffsetMovesNowAndCanExpireOnTheWrite) {
  TimerWithOffsetVariable race(registry, {"race", "race_timer"}, updater, wall);
  int expired = 0;
  auto subscription = race.onExpired.Subscribe([&] { ++expired; });
  race.SetStartAndEndTime(int64_t(kStart), int64_t(kStart) + 3600);
  race.SetTimeOffset({.d = 1});
  EXPECT_EQ(ToTimestamp(race.Now()), int64_t(kStart) + 86400);
  EXPECT_EQ(expired, 1);
  EXPECT_TRUE(race.IsDirty());
  // Both sides are parsed so that key order and spacing do not matter.
  EXPECT_EQ(nlohmann::json::parse(race.SerializedSave()),
            nlohmann::json::parse(R"({"startTimestamp":1700000000,"endTimestamp":1700003600,
                                      "timeOffset":{"d":1,"h":0,"m":0,"s":0}})"));
}

// The loaded offset has just h and s; the absent d and m count as zero, giving 2 * 3600 + 5 = 7205
// seconds. Until Initialize runs, Now returns the plain wall clock.
TEST_F(TimerFixture, TheOffsetAppliesOnlyOnceInitialised) {
  TimerWithOffsetVariable race(registry, {"race", "race_timer"}, updater, wall);
  race.SerializedLoad(R"({"startTimestamp":0,"endTimestamp":0,"timeOffset":{"h":2,"s":5}})");
  EXPECT_EQ(ToTimestamp(race.Now()), int64_t(kStart));
  race.Initialize();
  EXPECT_EQ(ToTimestamp(race.Now()), int64_t(kStart) + 7205);
}

// Listeners get an update before the expiry, so a display can show the final state first, and the
// timer does not stay running.
TEST_F(TimerFixture, StartingAPastDeadlineUpdatesThenExpiresAtOnce) {
  TimerWithOffsetVariable race(registry, {"race", "race_timer"}, updater, wall,
                               {.startTimestamp = 0, .endTimestamp = int64_t(kStart) - 5});
  std::vector<std::string> seen;
  auto updates = race.onUpdate.Subscribe([&] { seen.push_back("update"); });
  auto expiries = race.onExpired.Subscribe([&] { seen.push_back("expired"); });
  race.Start();
  EXPECT_EQ(seen, (std::vector<std::string>{"update", "expired"}));
  EXPECT_FALSE(race.IsRunning());
}

// The first timer expires on the first tick and its callback stops the second while the updater is
// still going through its timers. The second must not be updated in that tick, and the third must
// not be skipped.
TEST_F(TimerFixture, ATimerThatStopsItselfOrAnotherInItsTickLeavesTheRestTicking) {
  TimerWithOffsetVariable first(registry, {"a", "a"}, updater, wall);
  TimerWithOffsetVariable second(registry, {"b", "b"}, updater, wall);
  TimerWithOffsetVariable third(registry, {"c", "c"}, updater, wall);
  std::vector<std::string> seen;
  auto expiry = first.onExpired.Subscribe([&] { second.Stop(); });
  auto b = second.onUpdate.Subscribe([&] { seen.push_back("b"); });
  auto c = third.onUpdate.Subscribe([&] { seen.push_back("c"); });
  first.SetStartAndEndTime(int64_t(kStart), int64_t(kStart) + 1);
  second.SetStartAndEndTime(int64_t(kStart), int64_t(kStart) + 100);
  third.SetStartAndEndTime(int64_t(kStart), int64_t(kStart) + 100);
  // Setting the times has already started the timer, so this call is refused with a log line.
  second.Start();  // already subscribed
  EXPECT_EQ(lines.back(), "Time: Timer already subscribed!");
  // Drops the updates recorded while the timers were being started.
  seen.clear();
  Tick();
  EXPECT_EQ(seen, std::vector<std::string>{"c"});
  Tick();
  EXPECT_EQ(seen, (std::vector<std::string>{"c", "c"}));
}

// Below one day the text is a clock with fractions cut off: 3725 is 1 h, 2 min and 5 s, and
// 86399.5 stays 23:59:59. From a day on it is whole days, so 90000 seconds, or 25 hours, reads "1
// day".
TEST_F(TimerFixture, CountdownTextForms) {
  const std::pair<float, std::string> cases[] = {
      {3725, "01:02:05"}, {0, "00:00:00"}, {86399.5f, "23:59:59"}, {90000, "1 day"}, {172800, "2 days"}};
  for (const auto& [left, text] : cases) EXPECT_EQ(SimpleTimerVariable::Format(left), text) << left;
}

TEST_F(TimerFixture, CountdownRefreshesEverySecondAndFinishesOnce) {
  SimpleTimerVariable offer(registry, {"offer", "offer_timer"}, engine.GetClock(), engine.GetRoutines());
  int finished = 0;
  offer.StartWithInitialTime(2, [&] { ++finished; });
  EXPECT_EQ(offer.DisplayValue(), "00:00:02");
  RunFor(1.0);
  EXPECT_EQ(offer.DisplayValue(), "00:00:01");
  // Runs well past the end to show that the callback does not repeat.
  RunFor(5);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(offer.Running());
}

TEST_F(TimerFixture, ACountdownAlreadyOverFinishesOnceAndCanRestartFromItsCallback) {
  SimpleTimerVariable offer(registry, {"offer", "offer_timer"}, engine.GetClock(), engine.GetRoutines());
  int finished = 0;
  // The callback starts a new countdown on the same variable, so finishing the old one must not
  // clear the state the new one has set.
  offer.StartWithInitialTime(-1, [&] {
    ++finished;
    offer.StartWithInitialTime(10, [] {});
  });
  RunFor(5);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(offer.Running());
  EXPECT_EQ(offer.DisplayValue(), "00:00:05");
  // A leftover second countdown would go on changing the text during the next 10 seconds; the
  // unchanged "00:00:05" rules that out.
  offer.StopTimer();  // the countdown restarted from the callback is the only one running
  RunFor(10);
  EXPECT_EQ(offer.DisplayValue(), "00:00:05");
}

// Get without a function logs and returns a fallback task that is already done. Setting a second
// function logs too but still replaces the first, so the number is 2. The first Set on each
// promise logs nothing.
TEST_F(TimerFixture, PromisesLogMisuseAndTheLastFunctionWins) {
  AwaitableBoolPromise promise;
  EXPECT_FALSE(promise.IsInitialized());
  auto fallback = promise.Get();
  EXPECT_TRUE(fallback.Done());
  promise.Set([] { return PromiseFallback<engine::Task<bool>>::Make(); });
  GenericPromise<int> number;
  number.Set([] { return 1; });
  number.Set([] { return 2; });
  EXPECT_EQ(number.Get(), 2);
  EXPECT_EQ(lines,
            (std::vector<std::string>{"Core: The func is not initialized", "Core: The func was already initialized"}));
}

TEST_F(TimerFixture, RewardsReadTheirRemoteJson) {
  const auto rewards =
      nlohmann::json::parse(R"({"rewards":[{"id":"coins","amount":50},{"id":"hint"}]})").get<TL_Rewards>();
  // Asserted, not expected, because the lines below index into the list.
  ASSERT_EQ(rewards.rewards.size(), 2u);
  EXPECT_TRUE(rewards.rewards[0].IsHC());
  // The second reward has no amount in the JSON and reads as 0.
  EXPECT_EQ(rewards.rewards[1], (TL_Reward{"hint", 0}));
  // The id comparison is case-sensitive: "coins" matches and "Coins" does not.
  EXPECT_FALSE((TL_Reward{"Coins", 1}.IsHC()));
  EXPECT_TRUE(TL_Rewards{}.rewards.empty());
}

TEST_F(TimerFixture, Extensions) {
  using std::chrono::system_clock;
  EXPECT_EQ(ToTimestamp(system_clock::time_point{} + std::chrono::seconds(1)), 1);
  // Fractions are cut off, not rounded: 1999 ms gives 1.
  EXPECT_EQ(ToTimestamp(system_clock::time_point{} + std::chrono::milliseconds(1999)), 1);
  EXPECT_EQ(ToTimestamp(system_clock::time_point{}), 0);
  // A time far before the epoch gives 0 and not a negative number.
  EXPECT_EQ(ToTimestamp(system_clock::time_point::min()), 0);
  EXPECT_EQ(ToTimestamp(platform::CalendarTime{.year = 1970, .second = 1}), 1);

  const std::array values{3, 1, 4, 1, 5, 9};
  EXPECT_TRUE(Contains(values, 9));
  EXPECT_FALSE(Contains(std::vector<int>{}, 0));

  // With one element every index the generator can draw gives the same answer.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Random(std::vector<std::string>{"only"}, engine.GetRandom()), "only");
  // An empty list has nothing to draw from, so it logs and returns the type's default.
  EXPECT_EQ(Random(std::vector<int>{}, engine.GetRandom()), 0);
  EXPECT_EQ(lines, std::vector<std::string>{"Core: Array length is 0. Returning default(0)"});

  EXPECT_TRUE(EmptyOrNull(std::optional<std::string>{}));
  EXPECT_TRUE(EmptyOrNull(std::optional<std::string>{""}));
  EXPECT_FALSE(EmptyOrNull(std::optional<std::string>{"a"}));
  EXPECT_EQ(SetZ(glm::vec3(1, 2, 3), 7), glm::vec3(1, 2, 7));
  EXPECT_EQ(WithAlpha(engine::Color::White(), 0.5f).a, 0.5f);

  engine::Node& source = Root().AddChild("source");
  engine::Node& target = Root().AddChild("target");
  // Values unlike plain defaults are used so that copying the anchors and pivot, and not just the
  // position, shows in the target.
  source.SetLayout({.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0, 0}, .anchoredPosition = {5, 6}});
  SetPosition(target, source);
  EXPECT_EQ(target.Layout().anchorMin, glm::vec2(0, 1));
  EXPECT_EQ(target.Layout().pivot, glm::vec2(0, 0));
  EXPECT_EQ(target.AnchoredPosition(), glm::vec2(5, 6));
}

}  // namespace
}  // namespace foundation
