// The placeholder ads service on a hand-stepped engine: a network that tests switch, a presenter
// that holds each full-screen ad until the test ends it, and quick units.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/engine_fixture.hpp"
#include "foundation/ads/ads_system.hpp"
#include "foundation/remote/internet_reachability.hpp"

namespace foundation::testing {

class SwitchedConnectivity final : public platform::Connectivity {
 public:
  // Online from the start through the same override that tests flip, so the answer does not depend
  // on the machine's own network.
  SwitchedConnectivity() { SetOverride(true); }

 protected:
  bool Detect() override { return true; }
};

class HeldPresenter final : public AdPresenter {
 public:
  void ShowFullScreen(const AdShowing& ad, std::function<void(bool)> closed) override {
    shown.push_back(ad);
    // The held callback is also what marks an ad as up, so one ad fits at a time: a second showing
    // would replace the first one's callback before it had run.
    closed_ = std::move(closed);
  }
  // The back key closes the ad early.
  bool OnBackKey() override {
    if (!Up()) return false;
    End(false);
    return true;
  }
  void SetBanner(bool visible) override { banner.push_back(visible); }
  float BannerHeightPixels() const override { return 150; }

  bool Up() const { return static_cast<bool>(closed_); }
  // The player lets the ad run out (true) or closes it early (false).
  void End(bool completed) { std::exchange(closed_, nullptr)(completed); }

  std::vector<AdShowing> shown;
  std::vector<bool> banner;

 private:
  std::function<void(bool)> closed_;
};

// The load times are staggered: at 0.6 seconds the cheaper rewarded unit is ready and the premium
// one is not, and at 1.1 seconds both are.
inline AdsUnits QuickUnits() {
  return {.rewarded = {{.id = "standard", .revenue = 0.01, .is_high_cpm = false, .load_seconds = 0.5},
                       {.id = "premium", .revenue = 0.03, .is_high_cpm = true, .load_seconds = 1}},
          .interstitial = {{.id = "interstitial", .revenue = 0.01, .load_seconds = 0.5},
                           {.id = "interstitial_premium", .revenue = 0.03, .is_high_cpm = true, .load_seconds = 1}},
          .banner = {.id = "banner", .load_seconds = 0.5}};
}

class AdsTest : public engine::testing::EngineTest {
 protected:
  AdsTest() { ads.Start(presenter); }

  SwitchedConnectivity connectivity;
  InternetReachability reachability{connectivity, engine.GetDispatcher()};
  // The rules read these through lambdas, so a test can change them after the service is built.
  int interstitialStart = 0;
  int intervalSeconds = 0;
  int levels = 0;
  int highCpmStart = 0;
  int highCpmForce = 0;
  // Declared before ads, so it is destroyed after the service that was started with it.
  HeldPresenter presenter;
  AdsSystem ads{engine.GetRoutines(), engine.GetClock(), reachability,
                InterstitialRules{.interstitialStart = [this] { return interstitialStart; },
                                  .intervalSeconds = [this] { return intervalSeconds; },
                                  .levelCounter = [this] { return levels; },
                                  .additionalConditions = {},
                                  .highCpmStart = [this] { return highCpmStart; },
                                  .highCpmForceImpressions = [this] { return highCpmForce; }},
                QuickUnits()};
};

}  // namespace foundation::testing
