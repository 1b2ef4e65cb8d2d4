/*
 * Drives a RewardedAdsHandler through the ads fixture and checks which callback of a request runs,
 * how long PauseTimers stays true, and when the high-CPM button may show. Most request tests call
 * Ask, which forwards to ShowRewardAd and logs the callback in calls; the test then ends the ad
 * through the presenter and steps a frame, because the caller hears of the ending only then.
 * Requests land in the tally variable under a fixed day, so counts can be compared exactly. The
 * button tests set the placement, the rounds and the tally directly instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/ads/ads_fixture.hpp"
#include "foundation/ads/rewarded_ads_handler.hpp"
#include "foundation/remote/remote_fixture.hpp"
#include "temp_path.hpp"

namespace foundation::testing {
namespace {

// Divides evenly by 86,400 (20,822 days), so it can stand as a day's key in the tally, and kToday
// - kDay is the key of the day before.
constexpr int64_t kToday = 1'799'020'800;  // a midnight
constexpr int64_t kDay = RewardedAdsHandler::kDaySeconds;

// Writes a defaults file whose placement list is empty, so a placement exists only once a test
// calls Place. The stream is a temporary that closes at the end of its statement, so the content
// is on disk before the path is returned.
std::filesystem::path Defaults() {
  auto file = testing_support::TempPath("rewarded_ads_defaults", ".json");
  std::ofstream(file) << R"({"high_cpm": {"placements": []}})";
  return file;
}

// The handler is handed config, fake, tally and dispatcher, so it is declared after them: members
// are built in declaration order and destroyed in reverse.
class RewardedTest : public AdsTest {
 protected:
  // The same wait comes before each later request that is expected to find an ad.
  RewardedTest() { RunFor(1.1); }

  // Asks for an ad and notes which of the caller's actions ran, and whether the timers were still
  // paused when it did.
  void Ask(std::function<void()> reward = {}) {
    // These callbacks run after Ask has returned, so they capture reward by copy.
    handler.ShowRewardAd(
        "gameplay_double_reward",
        [this, reward] {
          calls.push_back("reward");
          // Calling an empty std::function throws, and most tests pass no reward.
          if (reward) reward();
        },
        [this] {
          calls.push_back("no reward");
          // Read inside the callback, because one frame later the flag is already clear and the
          // order could no longer be seen.
          pausedInCallback = handler.PauseTimers();
        },
        [this] { calls.push_back("not loaded"); });
  }
  // The contains check matters: at() throws for a day that has no entry yet.
  int Today() { return tally.Value().contains(kToday) ? tally.Value().at(kToday) : 0; }
  // Replaces the whole list, so a test has one placement in force at a time.
  void Place(PlacementData data) { config.SetValue({.placements = {std::move(data)}}); }

  AnsweredHttp http;
  RemoteConfig remote{http, {.defaultsFile = Defaults().string()}};
  VariableRegistry registry{engine.GetDispatcher()};
  HighCPMRewardedPlacementData_Configurable config{registry, remote, {"high_cpm", "high_cpm"}};
  BoolVariable fake{registry, {"fake", "fake"}, false};
  DictionaryVariableLongInt tally{registry, {"tally", "tally"}, {}};
  MainDispatcher dispatcher{engine.GetDispatcher()};
  int rounds = 0;
  std::vector<std::string> unavailable;
  RewardedAdsHandler handler{{.rewardedAds = ads.rewardedAds,
                              .highCpmConfig = config,
                              .globalRoundsPlayed = [this] { return rounds; },
                              .fakeHighCpmAdsEnabled = fake,
                              .adsDaysData = tally,
                              .dispatcher = dispatcher,
                              .routines = engine.GetRoutines(),
                              .today = [] { return kToday; },
                              .reportUnavailable = [this](const std::string& p) { unavailable.push_back(p); }}};
  std::vector<std::string> calls;
  bool pausedInCallback = false;
};

// The three requests end as rewarded, not loaded and closed early. Each adds one to today, giving
// 3, while only the second reports its placement as unavailable.
TEST_F(RewardedTest, EveryRequestCountsTodayWhetherOrNotAnAdShows) {
  Ask();
  presenter.End(true);
  Frames(1);
  RunFor(1.1);
  // Takes effect for the very next request, with no frame stepped in between.
  ads.SetFill(false);
  Ask();
  ads.SetFill(true);
  RunFor(1.1);
  Ask();
  presenter.End(false);
  Frames(1);
  EXPECT_EQ(Today(), 3);
  EXPECT_EQ(calls, (std::vector<std::string>{"reward", "not loaded", "no reward"}));
  EXPECT_EQ(unavailable, std::vector<std::string>{"gameplay_double_reward"});
  // JSON keys are strings, so the day number is quoted in the stored text.
  EXPECT_EQ(tally.CurrentText(), R"({"1799020800":3})");
}

TEST_F(RewardedTest, EveryEndingLetsTheTimersRunAgain) {
  // Closed early: the flag clears after the caller's own action.
  Ask();
  EXPECT_TRUE(handler.PauseTimers());
  presenter.End(false);
  // Ending the ad does not clear the flag by itself; that waits for the next frame.
  EXPECT_TRUE(handler.PauseTimers());
  Frames(1);
  EXPECT_TRUE(pausedInCallback);
  EXPECT_FALSE(handler.PauseTimers());

  // Not loaded: cleared at once.
  ads.SetFill(false);
  Ask();
  EXPECT_FALSE(handler.PauseTimers());

  // Rewarded: the caller resumes once its reward is in.
  ads.SetFill(true);
  RunFor(1.1);
  // The reward itself resumes the timers, so one frame is enough and the kResumeAfterReward delay
  // is not waited for.
  Ask([this] { handler.ResumeTimers(); });
  presenter.End(true);
  EXPECT_TRUE(handler.PauseTimers());
  Frames(1);
  EXPECT_FALSE(handler.PauseTimers());
}

// The reward here never calls ResumeTimers, so the handler's own delayed resume has to clear the
// flag. The extra 0.1 seconds steps past the exact limit.
TEST_F(RewardedTest, ACallerThatNeverResumesCannotKeepTheTimersPaused) {
  Ask();
  presenter.End(true);
  Frames(1);
  EXPECT_EQ(calls, std::vector<std::string>{"reward"});
  EXPECT_TRUE(handler.PauseTimers());
  RunFor(RewardedAdsHandler::kResumeAfterReward + 0.1);
  EXPECT_FALSE(handler.PauseTimers());
}

// The first reward's delay is already 1.1 seconds old when the second request starts, so it runs
// out during the wait below. That resume must count only for its own request, or the timers would
// run behind the second ad.
TEST_F(RewardedTest, AnEarlierRewardsResumeLeavesANewerRequestPaused) {
  Ask();
  presenter.End(true);
  Frames(1);
  RunFor(1.1);
  Ask();  // still on screen when the first reward's resume comes due
  RunFor(RewardedAdsHandler::kResumeAfterReward);
  EXPECT_TRUE(handler.PauseTimers());
  presenter.End(false);
  Frames(1);
  EXPECT_FALSE(handler.PauseTimers());
}

// Empty callbacks have to be tolerated on the closing path too, where the handler would otherwise
// call an empty std::function.
TEST_F(RewardedTest, ARequestWithNoActionsStillPausesCountsAndResumes) {
  handler.ShowRewardAd("restart_round", {}, {}, {});
  EXPECT_TRUE(handler.PauseTimers());
  presenter.End(false);
  Frames(1);
  EXPECT_FALSE(handler.PauseTimers());
  EXPECT_EQ(Today(), 1);
}

// The sum covers the given number of days ending today and must stay strictly below adsWatched.
// Two requests against 3 pass, three against 3 fail. Looking back zero days sums to 0, so today's
// 9 is ignored and 0 < 1 passes, while an empty tally against a limit of 0 fails because 0 is not
// below 0.
TEST(FewAdsRule, SumsTheRequestsOfTheDaysLookedBackOn) {
  struct Case {
    std::map<int64_t, int> tally;
    int adsWatched;
    int days;
    bool valid;
  };
  const Case cases[] = {
      {{{kToday, 1}, {kToday - kDay, 1}}, 3, 2, true},
      {{{kToday, 2}, {kToday - kDay, 1}}, 3, 2, false},
      {{{kToday, 1}, {kToday - kDay, 1}, {kToday - 2 * kDay, 5}}, 3, 2, true},  // two days back is not counted
      {{{kToday, 9}}, 1, 0, true},
      {{}, 0, 2, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RewardedAdsHandler::IsFewAdsConditionValid(c.tally, c.adsWatched, c.days, kToday), c.valid);
  }
}

TEST_F(RewardedTest, TheHighCpmButtonNeedsItsPlacementItsRoundsAWellPayingAdAndFewAds) {
  const PlacementData base{.placement = "bonus_score",
                           .enabled = true,
                           .unlock_level = 10,
                           .ads_data = {.ads_watched = 3, .days = 2},
                           .force_if_high_CPM = false};
  // Ten rounds exactly meet unlock_level 10. The tally adds up to 3 over the two days, which
  // reaches ads_watched, so the unchanged placement is refused; raising the limit to 4 admits it.
  rounds = 10;
  tally.SetValue({{kToday, 2}, {kToday - kDay, 1}});
  struct Case {
    const char* name;
    std::function<void(PlacementData&)> change;
    bool shown;
  };
  const Case cases[] = {
      {"too many ads lately", [](PlacementData&) {}, false},
      {"forced past the few-ads rule", [](PlacementData& p) { p.force_if_high_CPM = true; }, true},
      {"another placement", [](PlacementData& p) { p.placement = "Bonus_score"; }, false},
      {"switched off", [](PlacementData& p) { p.enabled = false; }, false},
      {"a round short", [](PlacementData& p) { p.unlock_level = 11; }, false},
      {"few enough ads", [](PlacementData& p) { p.ads_data.ads_watched = 4; }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh copy for each row keeps one row's change from leaking into the next.
    PlacementData data = base;
    c.change(data);
    Place(data);
    EXPECT_EQ(handler.ShowHighCPMButton("bonus_score"), c.shown);
  }
}

TEST_F(RewardedTest, OnlyAWellPayingUnitCountsAsHighCpmUnlessTheTestSwitchSaysSo) {
  Place({.placement = "bonus_score", .enabled = true, .ads_data = {.ads_watched = 5, .days = 1}});
  EXPECT_TRUE(handler.ShowHighCPMButton("bonus_score"));
  std::string result;
  ads.rewardedAds.AttemptShow("x", result, {}, {}, {});  // the premium ad is used up
  presenter.End(true);
  // Stops the test here if another unit is on top, since the expectations below rest on the
  // standard one being next.
  ASSERT_EQ(ads.rewardedAds.GetHighestPriorityLoadedAd()->Record().id, "standard");
  EXPECT_FALSE(handler.IsHighCPMLoaded());
  EXPECT_FALSE(handler.ShowHighCPMButton("bonus_score"));
  // With the switch on, the loaded standard unit counts as high CPM. It does not replace the need
  // for an ad: once fill is off, the answer is false again.
  fake.SetValue(true);
  EXPECT_TRUE(handler.ShowHighCPMButton("bonus_score"));
  ads.SetFill(false);
  EXPECT_FALSE(handler.IsHighCPMLoaded());
}

}  // namespace
}  // namespace foundation::testing
