/*
 * Runs a TurnCounter against hooks that read the fixture's flags and count its calls back. Because
 * the hooks look at the flags on each call, a test can raise or lower one while the clock runs.
 * Time moves only when a test advances it, so each expectation depends on where the waits end
 * relative to the clock's steps.
 */
#include "board/player_panel_clock.hpp"

#include <gtest/gtest.h>

#include "engine/engine_fixture.hpp"

namespace board {
namespace {

class TurnClockTest : public engine::testing::EngineTest {
 protected:
  TurnCounter& MakeClock(int seconds) {
    hooks.turnSeconds = [seconds] { return seconds; };
    hooks.rewardedAdShowing = [this] { return rewarded; };
    hooks.interstitialShowing = [this] { return interstitial; };
    hooks.tutorialActive = [this] { return tutorial; };
    hooks.openDisconnected = [this] { ++disconnected; };
    hooks.playTimerSound = [this] { ++sounds; };
    auto& counter = Root().AddChild("clock").Add<TurnCounter>(engine.GetClock(), hooks, nullptr, nullptr);
    counter.onComplete = [this] { ++completed; };
    return counter;
  }

  board::TurnClockHooks hooks;
  bool rewarded = false;
  bool interstitial = false;
  bool tutorial = false;
  int disconnected = 0;
  int sounds = 0;
  int completed = 0;
};

TEST_F(TurnClockTest, CountsRealSecondsDownAndCompletesOnce) {
  auto& clock = MakeClock(15);
  clock.Activated();
  EXPECT_EQ(clock.SecondsLeft(), 15);
  RunFor(1.05);
  EXPECT_EQ(clock.SecondsLeft(), 14);
  EXPECT_NEAR(clock.FillAmount(), 14.0f / 15, 0.02f);
  RunFor(15);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(clock.Running());
  // About ten steps fall in the second that reads 2.
  EXPECT_GE(sounds, 9);
  EXPECT_LE(sounds, 11);
  RunFor(2);
  EXPECT_EQ(completed, 1);
}

TEST_F(TurnClockTest, FreezesKeepTheWholeSecondsLeft) {
  auto& clock = MakeClock(10);
  clock.Activated();
  // Steps fall on tenths of a second; these waits end between them.
  RunFor(2.15);
  rewarded = true;
  RunFor(5);
  EXPECT_EQ(clock.SecondsLeft(), 8);
  rewarded = false;
  RunFor(1.0);
  EXPECT_EQ(clock.SecondsLeft(), 7);
  EXPECT_EQ(completed, 0);
}

TEST_F(TurnClockTest, TutorialHoldsTheDisplayButTimeRunsOn) {
  auto& clock = MakeClock(10);
  clock.Activated();
  tutorial = true;
  // The display holds 10 while the tutorial is up, but the time is not given back: 4.15 + 0.15 =
  // 4.3 seconds have gone by, so the reading drops straight from 10 to 6.
  RunFor(4.15);
  EXPECT_EQ(clock.SecondsLeft(), 10);
  tutorial = false;
  RunFor(0.15);
  EXPECT_EQ(clock.SecondsLeft(), 6);
}

TEST_F(TurnClockTest, AnInterstitialFreezesTheFourStepsAfterIt) {
  auto& clock = MakeClock(10);
  clock.Activated();
  RunFor(1.75);
  interstitial = true;
  // The step that sees it counts; the four after it stand still, across the turn of a second.
  RunFor(0.1);
  interstitial = false;
  RunFor(0.5);
  EXPECT_EQ(clock.SecondsLeft(), 9);
  RunFor(3);
  EXPECT_EQ(clock.SecondsLeft(), 6);
}

TEST_F(TurnClockTest, AnInterstitialUpWhenTheClockStartsFreezesItsFirstSteps) {
  auto& clock = MakeClock(10);
  // Starting at 0.75 puts the turn of the second inside the four frozen steps. The flag is lowered
  // before any frame runs, so only the start itself can have seen it.
  RunFor(0.75);
  interstitial = true;
  clock.Activated();
  interstitial = false;
  // The four steps after the start stand still across the turn of a second.
  RunFor(0.55);
  EXPECT_EQ(clock.SecondsLeft(), 10);
  RunFor(3);
  EXPECT_EQ(clock.SecondsLeft(), 7);
}

TEST_F(TurnClockTest, TimeInTheBackgroundCounts) {
  struct Case {
    double away;
    int completed;
    int disconnected;
  };
  for (auto c : {Case{40, 1, 0}, Case{120, 0, 1}}) {
    // The counters belong to the fixture and outlive each clock, so they are reset for every case.
    // About 10 seconds are left on leaving: 40 away completes the turn, while 120 reports a
    // disconnection instead and must not complete it.
    completed = disconnected = 0;
    auto& clock = MakeClock(15);
    clock.Activated();
    RunFor(5.05);
    engine.GetClock().PassRealTime(c.away);
    Frames(7);
    EXPECT_EQ(completed, c.completed) << c.away;
    EXPECT_EQ(disconnected, c.disconnected) << c.away;
    EXPECT_FALSE(clock.Running());
  }
}

TEST_F(TurnClockTest, NoTurnTimeExpiresAtOnceAndACallbackMayRestart) {
  auto& clock = MakeClock(0);
  clock.onComplete = [&] {
    ++completed;
    // Both completions happen inside Activated, with no frame run. Restarting only on the first
    // keeps the nested calls from going on without end.
    if (completed == 1) clock.Activated();
  };
  clock.Activated();
  EXPECT_EQ(completed, 2);
  EXPECT_FALSE(clock.Running());
}

}  // namespace
}  // namespace board
