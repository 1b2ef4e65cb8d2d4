/*
 * Drives the ads service through its rewarded, interstitial and banner formats, with load times,
 * fill and network all set by the test. Engine time is stepped by hand: RunFor lets units load and
 * waits elapse, Frames(1) lets a network change be noticed, and presenter.End plays the part of
 * the player ending the ad. Between showings the tests run about another second, to give the units
 * time to load. The interstitial cases change the fixture's rule values between requests and read
 * the outcome from LastResult and the request's callbacks.
 */
#include <gtest/gtest.h>

#include "foundation/ads/ad_conditions.hpp"
#include "foundation/ads/ads_fixture.hpp"
#include "foundation/ui/analytics_recorder.hpp"
#include "foundation/ui/back_key.hpp"

namespace foundation::testing {
namespace {

TEST_F(AdsTest, TheBestPayingLoadedAdShowsAndEachEndingCallsOneAction) {
  EXPECT_FALSE(ads.rewardedAds.IsLoaded());
  RunFor(0.6);
  ASSERT_TRUE(ads.rewardedAds.IsLoaded());
  EXPECT_EQ(ads.rewardedAds.GetHighestPriorityLoadedAd()->Record().id, "standard");
  RunFor(0.6);
  EXPECT_EQ(ads.rewardedAds.GetHighestPriorityLoadedAd()->Record().id, "premium");

  struct Case {
    bool completed;
    std::string outcome;
  };
  for (const auto& [completed, outcome] : {Case{true, "reward"}, Case{false, "no reward"}}) {
    // Longer than the slowest unit takes to load, so the second pass does not depend on an ad left
    // over from the first.
    RunFor(1.1);
    std::vector<std::string> calls;
    std::string result;
    ads.rewardedAds.AttemptShow(
        "free_coins", result, [&] { calls.push_back("reward"); }, [&] { calls.push_back("no reward"); },
        [&] { calls.push_back("not loaded"); });
    EXPECT_EQ(result, "Attempt show rewarded");
    EXPECT_TRUE(ads.rewardedAds.isShowing());
    presenter.End(completed);
    EXPECT_FALSE(ads.rewardedAds.isShowing());
    EXPECT_EQ(calls, std::vector<std::string>{outcome});
  }
  EXPECT_EQ(presenter.shown.front().unit, "premium");
  EXPECT_EQ(ads.rewardedAds.ShownCount(), 2);
}

TEST_F(AdsTest, NoFillAndNoNetworkLeaveNothingToShowUntilTheyReturn) {
  RunFor(1.1);
  ads.SetFill(false);
  // No frame runs in between: losing the fill takes away the ads already loaded, not just later
  // loads.
  EXPECT_FALSE(ads.rewardedAds.IsLoaded());
  std::string result;
  bool notLoaded = false;
  ads.rewardedAds.AttemptShow("free_coins", result, {}, {}, [&] { notLoaded = true; });
  EXPECT_TRUE(notLoaded);
  EXPECT_EQ(result, "unknown");
  ads.SetFill(true);
  RunFor(1.1);
  EXPECT_TRUE(ads.rewardedAds.IsLoaded());

  connectivity.SetOverride(false);
  Frames(1);
  EXPECT_FALSE(ads.rewardedAds.IsLoaded());
  RunFor(PlaceholderAdUnit::kRetrySeconds + 1);
  EXPECT_FALSE(ads.rewardedAds.IsLoaded());
  connectivity.SetOverride(true);
  Frames(1);
  RunFor(1.1);
  EXPECT_TRUE(ads.rewardedAds.IsLoaded());
}

TEST_F(AdsTest, LoadListenersHearEveryUnitThatFills) {
  int loads = 0;
  auto subscription = ads.rewardedAds.SubscribeToLoad([&] { ++loads; });
  RunFor(1.1);
  EXPECT_EQ(loads, 2);
  subscription.Reset();
  std::string result;
  ads.rewardedAds.AttemptShow("x", result, {}, {}, {});
  presenter.End(true);
  RunFor(1.1);
  EXPECT_EQ(loads, 2);
}

// While a full-screen ad shows, the back key is the ad's: here it closes the rewarded ad unpaid, and
// the popup the ad was shown over stays until the next press.
TEST_F(AdsTest, TheBackKeyGoesToTheFullScreenAdAndNotToThePopupBeneath) {
  RecordedAnalytics analytics;
  UIStatePopup empty{"empty"};
  UIState home{"home"};
  UIStatePopup levelUp{"level_up"};
  UISystem ui{empty, analytics.shortcuts};
  home.SetSystem(&ui);
  levelUp.SetSystem(&ui);
  engine::Event<> backPressed;
  BackKeyHandler back(backPressed, ui);
  // Puts the ads ahead of the UI for the key; the press reaches HeldPresenter::OnBackKey, which
  // ends the ad with false and reports the press as used.
  auto adFirst = back.TakeFirst([this] { return ads.TakeBackKey(); });
  home.Activate();
  levelUp.Activate();
  RunFor(1.1);
  std::vector<std::string> calls;
  std::string result;
  ads.rewardedAds.AttemptShow(
      "gameplay_double_reward", result, [&] { calls.push_back("reward"); }, [&] { calls.push_back("no reward"); }, {});
  ASSERT_TRUE(presenter.Up());
  backPressed.Invoke();
  EXPECT_FALSE(presenter.Up());
  EXPECT_FALSE(ads.rewardedAds.isShowing());
  EXPECT_EQ(calls, std::vector<std::string>{"no reward"});
  EXPECT_EQ(ui.CurrentState(), &levelUp);
  // No ad is up now, so the press falls through to the UI, which closes the popup and returns to
  // home.
  backPressed.Invoke();
  EXPECT_EQ(ui.CurrentState(), &home);
}

// One interstitial request as a caller makes it, with what happened to it.
struct Request {
  bool closed = false;
  bool announced = false;
};

class InterstitialTest : public AdsTest {
 protected:
  // The callbacks hold a reference to the request, so it has to outlive the ad: the tests end the
  // ad before its Request leaves scope.
  void Ask(const std::string& placement, Request& request) {
    ads.interstitialAds.AttemptShow({.placement = placement,
                                     .onClose = [&request] { request.closed = true; },
                                     .canvasEvents = true,
                                     .waitSeconds = 0.5,
                                     .willBeShown = [&request] { request.announced = true; }});
  }
};

TEST_F(InterstitialTest, AnnouncedAtOnceShownAfterTheWaitAndClosedByThePlayer) {
  RunFor(1);
  Request request;
  Ask("summary_screen", request);
  EXPECT_TRUE(request.announced);
  // The format counts as showing from the request on, through the half-second wait, before the
  // presenter has been given an ad.
  EXPECT_TRUE(ads.interstitialAds.isShowing());
  EXPECT_FALSE(presenter.Up());
  RunFor(0.55);
  ASSERT_TRUE(presenter.Up());
  EXPECT_EQ(presenter.shown.back().format, AdFormat::Interstitial);
  EXPECT_FALSE(request.closed);
  presenter.End(false);
  EXPECT_TRUE(request.closed);
  EXPECT_FALSE(ads.interstitialAds.isShowing());
}

TEST_F(InterstitialTest, StartLevelFrequencyAndFillRefuseWithTheCloseCallbackAtOnce) {
  struct Case {
    const char* name;
    int start;
    int interval;
    bool fill;
    bool shownBefore;
    std::string placement;
    std::string result;
  };
  const Case cases[] = {
      {"before the start level", 3, 0, true, false, "summary_screen", "conditions_violated_INTERSTITIAL_START"},
      {"an ad break ignores the start level", 3, 0, true, false, "ad_break", "shown"},
      {"too soon after the last", 0, 120, true, true, "summary_screen", "conditions_violated_FREQUENCY"},
      {"an ad break ignores the frequency", 0, 120, true, true, "ad_break", "shown"},
      {"nothing loaded", 0, 0, false, false, "summary_screen", "no_fill"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ads.SetFill(true);
    RunFor(1);
    if (c.shownBefore) {
      Request first;
      Ask("ad_break", first);
      RunFor(0.55);
      presenter.End(true);
      // About a second later a new ad has loaded, while the 120-second interval has hardly begun;
      // the refusal is then due to the frequency and not to a missing ad.
      RunFor(1);
    }
    interstitialStart = c.start;
    intervalSeconds = c.interval;
    ads.SetFill(c.fill);
    Request request;
    Ask(c.placement, request);
    EXPECT_EQ(ads.interstitialAds.LastResult(), c.result);
    const bool shown = c.result == "shown";
    EXPECT_EQ(request.announced, shown);
    // A refused request is closed straight away so that its caller can carry on; a shown one stays
    // open until the ad ends.
    EXPECT_EQ(request.closed, !shown);
    if (shown) {
      RunFor(0.55);
      presenter.End(true);
    }
    interstitialStart = 0;
    intervalSeconds = 0;
  }
}

// From its start level a loaded well-paying interstitial shows past the start level and the
// frequency, as many times as allowed; then the rules hold again, and without such an ad nothing is
// forced.
TEST_F(InterstitialTest, AWellPayingInterstitialIsForcedPastTheRulesOnlyAsOftenAsAllowed) {
  interstitialStart = 5;
  intervalSeconds = 600;
  highCpmStart = 2;
  highCpmForce = 1;
  levels = 1;
  // The premium unit needs 1 second; without it loaded nothing could be forced, whatever the
  // level.
  RunFor(1.1);
  Request early;
  Ask("summary_screen", early);
  EXPECT_EQ(ads.interstitialAds.LastResult(), "conditions_violated_INTERSTITIAL_START") << "before its level";
  levels = 2;
  Request forced;
  // Level 2 is below the start level of 5 but has reached highCpmStart, and one forced showing is
  // allowed.
  Ask("summary_screen", forced);
  EXPECT_EQ(ads.interstitialAds.LastResult(), "shown");
  RunFor(0.55);
  ASSERT_TRUE(presenter.Up());
  EXPECT_EQ(presenter.shown.back().unit, "interstitial_premium");
  presenter.End(true);
  RunFor(1.1);
  Request again;
  // Still level 2, but the single forced showing is spent, so the start level of 5 refuses again.
  Ask("summary_screen", again);
  EXPECT_EQ(ads.interstitialAds.LastResult(), "conditions_violated_INTERSTITIAL_START") << "once only";
}

// The ad breaks' condition holds while its switch is off. Listed among the interstitials' extra
// conditions it stops even an ad break, which skips the start level, and names itself in the result.
TEST_F(AdsTest, AnAdBreakSkipsTheStartLevelButNotItsConditions) {
  VariableRegistry registry{engine.GetDispatcher()};
  BoolVariable adBreaksOff{registry, {"ad_breaks_off", "ad_breaks_off"}, false};
  AdBreaksCondition adBreaks(&adBreaksOff);
  // The fixture's service has no additional conditions, so this test builds its own; it holds a
  // pointer to adBreaks, which is declared first and outlives it.
  AdsSystem guarded{engine.GetRoutines(), engine.GetClock(), reachability,
                    InterstitialRules{.interstitialStart = [] { return 5; },
                                      .levelCounter = [] { return 0; },
                                      .additionalConditions = {{"AdBreaksCondition", &adBreaks}}},
                    QuickUnits()};
  HeldPresenter screen;
  guarded.Start(screen);
  RunFor(1.1);
  struct Case {
    const char* placement;
    bool off;
    std::string result;
  };
  // Level 0 is below the start level of 5 in all three cases, so the first ad break shows by its
  // exemption; the condition's name goes into the result in capitals.
  const Case cases[] = {
      {"ad_break", false, "shown"},
      {"summary_screen", false, "conditions_violated_INTERSTITIAL_START"},
      {"ad_break", true, "conditions_violated_ADDITIONAL_INTERSTITIAL_CONDITION_ADBREAKSCONDITION"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.placement) + (c.off ? ", switched off" : ""));
    adBreaksOff.SetValue(c.off);
    EXPECT_EQ(adBreaks.IsValid(), !c.off);
    guarded.interstitialAds.AttemptShow({.placement = c.placement});
    EXPECT_EQ(guarded.interstitialAds.LastResult(), c.result);
    if (screen.Up()) screen.End(true);
    RunFor(1.1);
  }
  // A condition given no switch never holds.
  EXPECT_FALSE(AdBreaksCondition(nullptr).IsValid());
}

TEST_F(AdsTest, TheBannerShowsOnceItsAdLoadsAndGoesWithTheNetwork) {
  std::vector<bool> changes;
  auto subscription = ads.bannerAds.changed.Subscribe([&](bool showing) { changes.push_back(showing); });
  // The banner is asked for before its ad has loaded; the wish is remembered and met when the load
  // ends at 0.5 seconds.
  ads.ExecuteCommand(AdsCommands::ShowBanner, true);
  EXPECT_FALSE(ads.bannerAds.IsShowing());
  RunFor(0.6);
  EXPECT_TRUE(ads.bannerAds.IsShowing());
  connectivity.SetOverride(false);
  Frames(1);
  EXPECT_FALSE(ads.bannerAds.IsShowing());
  // No second ShowBanner is needed: the earlier command still stands once the network and a loaded
  // ad are back.
  connectivity.SetOverride(true);
  Frames(1);
  RunFor(0.6);
  EXPECT_TRUE(ads.bannerAds.IsShowing());
  ads.ExecuteCommand(AdsCommands::ShowBanner, false);
  // The list holds changes alone: loaded, network lost, loaded again, hidden. Asking before the
  // load reports nothing.
  EXPECT_EQ(changes, (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(presenter.banner, changes);
  // The presenter's 150 pixels scaled by 1920 / 960.
  EXPECT_FLOAT_EQ(ads.bannerAds.GetBannerHeight(1920, 960), 300);
}

}  // namespace
}  // namespace foundation::testing
