// The profile with the placeholder ads beside it: quick ad units whose full-screen ads the test ends,
// on a network of their own so that the profile's can go down while an ad stays loaded, and the
// rewarded front over them.
#pragma once

#include "foundation/ads/ads_fixture.hpp"
#include "foundation/ads/rewarded_ads_handler.hpp"
#include "profile_fixture.hpp"

namespace profile::testing {

class FreeCoinsTest : public ProfileTest {
 protected:
  FreeCoinsTest() {
    ads.Start(presenter);
    LoadAds();
  }

  // Long enough for both rewarded units to fill.
  void LoadAds() { RunFor(1.1); }
  void SetOnline(bool online) {
    connectivity.online = online;
    connectivity.Recheck();
    Frames(1);
  }

  foundation::testing::SwitchedConnectivity adsConnectivity;
  foundation::InternetReachability adsReachability{adsConnectivity, engine.GetDispatcher()};
  foundation::testing::HeldPresenter presenter;
  foundation::AdsSystem ads{engine.GetRoutines(), engine.GetClock(), adsReachability,
                            foundation::InterstitialRules{.interstitialStart = [] { return 0; },
                                                          .intervalSeconds = [] { return 0; },
                                                          .levelCounter = [] { return 0; },
                                                          .additionalConditions = {}},
                            foundation::testing::QuickUnits()};
  foundation::HighCPMRewardedPlacementData_Configurable highCpm{registry, remote, Key("high_cpm")};
  foundation::BoolVariable fakeHighCpm{registry, Key("fake_high_cpm"), false};
  foundation::DictionaryVariableLongInt tally{registry, Key("tally"), {}};
  foundation::MainDispatcher dispatcher{engine.GetDispatcher()};
  foundation::RewardedAdsHandler rewarded{{.rewardedAds = ads.rewardedAds,
                                           .highCpmConfig = highCpm,
                                           .globalRoundsPlayed = [] { return 0; },
                                           .fakeHighCpmAdsEnabled = fakeHighCpm,
                                           .adsDaysData = tally,
                                           .dispatcher = dispatcher,
                                           .routines = engine.GetRoutines(),
                                           .today = [] { return int64_t{0}; },
                                           .reportUnavailable = {}}};
};

}  // namespace profile::testing
