// The ads service's three handlers over the placeholder's units: the rewarded handler, which shows
// the best loaded rewarded ad and says how it ended; the interstitial handler with its start level,
// extra conditions and frequency; and the banner handler. They share the service's common state,
// `AdsContext`, which says whether an ad may show at all.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/clock.hpp"
#include "engine/core/event.hpp"
#include "foundation/ads/ad_presenter.hpp"
#include "foundation/ads/ad_units.hpp"
#include "foundation/events/conditions.hpp"

namespace foundation {

// What every handler asks of the service.
struct AdsContext {
  AdPresenter* presenter = nullptr;
  bool initialized = false;
  bool fullScreenShowing = false;
  std::function<bool()> online;
  // The show conditions every handler checks first.
  bool MayShow() const { return initialized && presenter && !fullScreenShowing && online && online(); }
};

// The loaded unit with the highest revenue estimate; the first in the list on a tie; none when
// nothing is loaded.
PlaceholderAdUnit* HighestLoaded(const std::vector<PlaceholderAdUnit*>& units);

class TL_RewardedAdsHandler {
 public:
  TL_RewardedAdsHandler(AdsContext& context, std::vector<PlaceholderAdUnit*> units);

  bool IsLoaded() const { return GetHighestPriorityLoadedAd() != nullptr; }
  // No interstitial stands in for a rewarded ad in the placeholder, so ready is loaded.
  bool IsReady() const { return IsLoaded(); }
  PlaceholderAdUnit* GetHighestPriorityLoadedAd() const { return HighestLoaded(units_); }
  bool isShowing() const { return showing_; }
  int ShownCount() const { return shown_; }
  // Called whenever one of the units finishes loading; the subscription ends the listening.
  [[nodiscard]] engine::Subscription SubscribeToLoad(std::function<void()> listener) {
    return loaded_.Subscribe(std::move(listener));
  }
  // Shows an ad and calls exactly one of the three actions; `result` is for the logs.
  void AttemptShow(const std::string& placement, std::string& result, std::function<void()> rewardAction,
                   std::function<void()> notRewardedAction, std::function<void()> notLoadedAction);

 private:
  AdsContext& context_;
  std::vector<PlaceholderAdUnit*> units_;
  engine::Event<> loaded_;
  engine::Subscriptions unitLoads_;
  bool showing_ = false;
  int shown_ = 0;
};

struct InterstitialRequest {
  std::string placement;
  std::function<void()> onClose;
  // With canvas events the will-be-shown call comes at once and the ad after the wait.
  bool canvasEvents = false;
  double waitSeconds = 0;
  std::function<void()> willBeShown;
  bool force = false;
};

// The remote tuning of interstitials.
struct InterstitialRules {
  std::function<int()> interstitialStart;  // the first level counter that may see one
  std::function<int()> intervalSeconds;    // the least time between two
  std::function<int()> levelCounter;       // the levels played so far
  std::vector<std::pair<std::string, const Condition*>> additionalConditions;  // by name
  // From this level on, a loaded well-paying interstitial is shown past the start level and the
  // frequency, this many times in a run of the app.
  std::function<int()> highCpmStart;
  std::function<int()> highCpmForceImpressions;
};

class TL_InterstitialAdsHandler : public engine::Trackable {
 public:
  TL_InterstitialAdsHandler(AdsContext& context, std::vector<PlaceholderAdUnit*> units, engine::Routines& routines,
                            const engine::Clock& clock, InterstitialRules rules);

  bool IsLoaded() const { return HighestLoaded(units_) != nullptr; }
  // From the will-be-shown call until the ad has closed.
  bool isShowing() const { return pending_ || showing_; }
  void AttemptShow(InterstitialRequest request);
  // Why the last request ended as it did, for the logs and tests.
  const std::string& LastResult() const { return result_; }

 private:
  std::string Violation(const InterstitialRequest& request) const;
  // Whether this request is one of the well-paying impressions shown past the rules.
  bool ForcesHighCpm() const;
  void Show(PlaceholderAdUnit& unit, InterstitialRequest request);
  void Refuse(std::string result, const InterstitialRequest& request);

  AdsContext& context_;
  std::vector<PlaceholderAdUnit*> units_;
  engine::Routines& routines_;
  const engine::Clock& clock_;
  InterstitialRules rules_;
  std::string result_;
  bool pending_ = false;
  bool showing_ = false;
  double lastShown_ = -1;
  int forcedHighCpm_ = 0;
};

class TL_BannerAdsHandler {
 public:
  TL_BannerAdsHandler(AdsContext& context, PlaceholderAdUnit& unit);

  // Asked to show or hide; it shows once its unit has an ad and the device is online.
  void Show(bool visible);
  bool IsShowing() const { return showing_; }
  // The banner's height in canvas units, for a canvas of that height on a screen of that many pixels.
  float GetBannerHeight(float canvasHeight, float screenPixelsHigh) const;
  // Whether the strip is drawn now; called again when the unit or the network changes.
  void Refresh();

  // Raised when IsShowing changes.
  engine::Event<bool> changed;

 private:
  AdsContext& context_;
  PlaceholderAdUnit& unit_;
  engine::Subscription loads_;
  bool wanted_ = false;
  bool showing_ = false;
};

}  // namespace foundation
