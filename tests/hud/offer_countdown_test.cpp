/*
 * Runs the offers' shared countdown by itself, with the visibility and pause checks answered by
 * flags that a test flips while time passes. Start launches the task, which fills the bar and
 * reports the remaining time after each step of a tenth of a second; Ms then moves the clock on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/engine_fixture.hpp"
#include "engine/render/image.hpp"
#include "engine/task/cancellation.hpp"
#include "hud/offers/offer_frame.hpp"

namespace hud {
namespace {

// One offer's countdown over a bar that the test watches, with an ad pause the test switches.
class CountdownTest : public engine::testing::EngineTest {
 protected:
  void Start(CountdownSpec spec) {
    task = RunCountdown({.spec = spec,
                         .progress = engine::Handle<engine::Image>(&bar),
                         .shown = [this] { return shown; },
                         .paused = [this] { return paused; },
                         .afterStep = [this](double remaining) { steps.push_back(remaining); }},
                        source.Token());
  }
  bool Ended() const { return task.Done(); }
  void Ms(int ms) { RunFor(ms / 1000.0); }

  engine::Image& bar = Root().AddChild("bar").Add<engine::Image>();
  engine::CancellationSource source;
  bool shown = true;
  bool paused = false;
  std::vector<double> steps;
  engine::Task<> task;
};

TEST_F(CountdownTest, TheBarFallsInTenthsOfASecondAndEndsWhenTheTimeIsUp) {
  Start({.seconds = 1});
  EXPECT_FLOAT_EQ(bar.fillAmount, 1);
  Ms(510);
  EXPECT_NEAR(bar.fillAmount, 0.5f, 1e-4);
  EXPECT_FALSE(Ended());
  Ms(520);
  EXPECT_TRUE(Ended());
  // Ten steps of 100 ms make up the second, and the last one reports 0 rather than stopping short
  // of it.
  EXPECT_EQ(steps.size(), 10u);
  EXPECT_DOUBLE_EQ(steps.back(), 0);
}

TEST_F(CountdownTest, ZeroSecondsEndsAtOnceOrAfterTheFirstFrameWhereItWaitsOne) {
  Start({.seconds = 0});
  EXPECT_TRUE(Ended());
  Start({.seconds = 0, .waitFirstFrame = true});
  EXPECT_FALSE(Ended());
  Frames(1);
  EXPECT_TRUE(Ended());
}

TEST_F(CountdownTest, AHiddenPanelStopsTheCountdownAtItsNextStep) {
  Start({.seconds = 5});
  Ms(250);
  shown = false;
  Ms(120);
  EXPECT_TRUE(Ended());
  // Steps fall at 100 and 200 ms; the one due at 300 ms finds the panel hidden and ends the task.
  EXPECT_LE(steps.size(), 3u);
}

// Two of the offers freeze while a rewarded ad holds the timers; the others run on under it.
TEST_F(CountdownTest, OnlyACountdownThatHonoursThePauseStandsStillUnderAnAd) {
  for (bool honours : {true, false}) {
    steps.clear();
    Start({.seconds = 0.5f, .honoursPause = honours});
    paused = true;
    Ms(1000);
    EXPECT_EQ(Ended(), !honours) << honours;
    paused = false;
    // The paused second used up none of the 0.5 s, so 700 ms is enough for all of it.
    Ms(700);
    EXPECT_TRUE(Ended()) << honours;
  }
}

TEST_F(CountdownTest, AnEndThatHonoursThePauseWaitsUntilTheAdHasGone) {
  Start({.seconds = 0.2f, .honoursPause = true});
  Ms(150);
  paused = true;
  Ms(2000);
  EXPECT_FALSE(Ended());
  paused = false;
  Ms(250);
  EXPECT_TRUE(Ended());
}

// A whole-millisecond countdown meets exactly 300 ms left only when its length is a multiple of 100.
TEST_F(CountdownTest, ExactlyThreeHundredMillisecondsLeftComesOnlyForWholeTenths) {
  // From 2000 ms the steps pass 400, 300 and 200. From 2050 ms they pass 350 and 250 and miss 300.
  for (float seconds : {2.0f, 2.05f}) {
    steps.clear();
    Start({.seconds = seconds, .integerMs = true});
    Ms(2200);
    ASSERT_TRUE(Ended()) << seconds;
    const bool met = std::find(steps.begin(), steps.end(), 300.0) != steps.end();
    EXPECT_EQ(met, seconds == 2.0f) << seconds;
  }
}

TEST_F(CountdownTest, LeavingTheMatchEndsTheCountdownWithoutItsEnd) {
  Start({.seconds = 5});
  Ms(300);
  source.Cancel();
  Frames(2);
  // Cancelling shows as a failure, which tells it apart from a countdown that ran out.
  EXPECT_TRUE(task.Failed());
}

}  // namespace
}  // namespace hud
