// A whole match for the rewarded offers: the placeholder ads behind a presenter that holds each ad
// until the test ends it, the real HUD for the points that fly, the reporting of the offers' units
// and the names of the analytics events sent.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "foundation/ads/ads_fixture.hpp"
#include "foundation/ads/rewarded_ads_handler.hpp"
#include "foundation/remote/resource.hpp"
#include "hud/level_ui_controller.hpp"
#include "match/match_fixture.hpp"

namespace hud::testing {

class EventNames : public foundation::Subsystem {
 public:
  std::string ToString() const override { return "EventNames"; }
  void AddSupportedCommandGroups() override { commands.push_back(&foundation::CustomAnalyticsCommands::group); }
  std::any ExecuteCommand(const foundation::Command&, const std::any& parameters) override {
    if (const auto* event = std::any_cast<foundation::EventWithParameters>(&parameters)) names.push_back(event->first);
    if (const auto* name = std::any_cast<std::string>(&parameters)) names.push_back(*name);
    return {};
  }
  int Count(const std::string& name) const { return static_cast<int>(std::ranges::count(names, name)); }

  std::vector<std::string> names;
};

class OfferMatchTest : public match::testing::MatchTest {
 protected:
  OfferMatchTest() {
    ads.Start(presenter);
    bus.AddSystem(events);
    hudLayout.emplace(
        BuildLevelHud(world.kit, *world.canvas, {.clock = engine.GetClock(), .random = engine.GetRandom()}));
    hud =
        &hudLayout->root.Add<LevelUIController>(*hudLayout, LevelUIController::Services{.random = engine.GetRandom()});
  }

  bool RunUntilSummary(int limit = 1800) {
    for (int i = 0; i < limit && summary.shown.empty(); ++i) Frames(1);
    return !summary.shown.empty();
  }
  // The player watches the ad to its end; the reward comes through the dispatcher.
  void WatchAd() {
    ASSERT_TRUE(presenter.Up());
    presenter.End(true);
    Frames(2);
  }

  foundation::testing::SwitchedConnectivity connectivity;
  foundation::InternetReachability reachability{connectivity, engine.GetDispatcher()};
  foundation::testing::HeldPresenter presenter;
  foundation::AdsSystem ads{engine.GetRoutines(), engine.GetClock(), reachability,
                            foundation::InterstitialRules{.interstitialStart = [] { return 0; },
                                                          .intervalSeconds = [] { return 0; },
                                                          .levelCounter = [] { return 0; },
                                                          .additionalConditions = {}},
                            foundation::testing::QuickUnits()};
  foundation::BoolVariable fakeHighCpm{registry, Key("fake_high_cpm"), false};
  foundation::DictionaryVariableLongInt adsDays{registry, Key("ads_days"), {}};
  foundation::MainDispatcher mainDispatcher{engine.GetDispatcher()};
  foundation::RewardedAdsHandler rewarded{{.rewardedAds = ads.rewardedAds,
                                           .highCpmConfig = highCPM,
                                           .globalRoundsPlayed = [] { return 0; },
                                           .fakeHighCpmAdsEnabled = fakeHighCpm,
                                           .adsDaysData = adsDays,
                                           .dispatcher = mainDispatcher,
                                           .routines = engine.GetRoutines(),
                                           .today = [] { return int64_t{0}; },
                                           .reportUnavailable = [](const std::string&) {}}};
  EventNames events;
  // Reports each offer's unit awarded and spent around its reward.
  foundation::ResourceReporting reporting{mainDispatcher, shortcuts, [] { return 1; }};
  std::optional<LevelHudLayout> hudLayout;
  LevelUIController* hud = nullptr;
};

}  // namespace hud::testing
