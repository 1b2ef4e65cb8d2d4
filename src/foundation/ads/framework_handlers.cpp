/*
 * Chooses a loaded unit, checks the rules, hands the ad to the presenter and finishes the request
 * in the presenter's callback. The rewarded and interstitial handlers set and clear the same
 * `fullScreenShowing` flag, so neither starts over the other's ad. The banner handler works
 * differently: it recomputes whether the strip should be drawn whenever something it depends on
 * changes.
 */
#include "foundation/ads/framework_handlers.hpp"

#include <algorithm>
#include <cctype>

#include "engine/core/log.hpp"

namespace foundation {

PlaceholderAdUnit* HighestLoaded(const std::vector<PlaceholderAdUnit*>& units) {
  PlaceholderAdUnit* best = nullptr;
  for (auto* unit : units) {
    // The strict comparison keeps the earlier unit on a tie. With estimates of 0.012 and 0.035
    // both loaded the second wins; while it is still loading, the first is returned.
    if (unit->IsLoaded() && (!best || unit->Record().revenue > best->Record().revenue)) best = unit;
  }
  return best;
}

TL_RewardedAdsHandler::TL_RewardedAdsHandler(AdsContext& context, std::vector<PlaceholderAdUnit*> units)
    : context_(context), units_(std::move(units)) {
  // Folds the units' separate events into one, so a listener need not know which unit loaded. The
  // lambda holds `this`, so the handler must stay at its address while subscribed.
  for (auto* unit : units_) unitLoads_ += unit->loaded.Subscribe([this] { loaded_.Invoke(); });
}

void TL_RewardedAdsHandler::AttemptShow(const std::string& placement, std::string& result,
                                        std::function<void()> rewardAction, std::function<void()> notRewardedAction,
                                        std::function<void()> notLoadedAction) {
  auto* unit = context_.MayShow() ? GetHighestPriorityLoadedAd() : nullptr;
  if (!unit) {
    result = "unknown";
    engine::log::Info("Ads", "No rewarded ad to show for {}", placement);
    if (notLoadedAction) notLoadedAction();
    return;
  }
  result = "Attempt show rewarded";
  // The flags go up before the presenter is called: if it ran the callback at once, setting them
  // afterwards would leave them raised and block later full-screen ads.
  showing_ = true;
  context_.fullScreenShowing = true;
  ++shown_;
  const AdShowing ad{AdFormat::Rewarded, placement, unit->Record().id};
  unit->Consume();
  context_.presenter->ShowFullScreen(
      ad, [this, reward = std::move(rewardAction), notRewarded = std::move(notRewardedAction)](bool earned) {
        // The flags are cleared before the caller's action runs, so that the action may itself ask
        // for another ad without `MayShow` refusing it.
        showing_ = false;
        context_.fullScreenShowing = false;
        if (earned && reward) reward();
        if (!earned && notRewarded) notRewarded();
      });
}

TL_InterstitialAdsHandler::TL_InterstitialAdsHandler(AdsContext& context, std::vector<PlaceholderAdUnit*> units,
                                                     engine::Routines& routines, const engine::Clock& clock,
                                                     InterstitialRules rules)
    : context_(context), units_(std::move(units)), routines_(routines), clock_(clock), rules_(std::move(rules)) {}

void TL_InterstitialAdsHandler::AttemptShow(InterstitialRequest request) {
  // During the wait of a canvas request no ad is on screen and `fullScreenShowing` is still false,
  // so `pending_` is what turns a second request away.
  if (!context_.MayShow() || pending_) {
    Refuse("conditions_violated_SHOW_CONDITIONS", request);
    return;
  }
  if (ForcesHighCpm()) {
    ++forcedHighCpm_;
    request.force = true;
  }
  if (auto violation = Violation(request); !violation.empty()) {
    Refuse("conditions_violated_" + violation, request);
    return;
  }
  auto* unit = HighestLoaded(units_);
  if (!unit) {
    Refuse("no_fill", request);
    return;
  }
  result_ = "shown";
  if (!request.canvasEvents) {
    Show(*unit, std::move(request));
    return;
  }
  if (request.willBeShown) request.willBeShown();
  pending_ = true;
  routines_.After(*this, request.waitSeconds, [this, request = std::move(request)]() mutable {
    pending_ = false;
    // The choice is made afresh, because during the wait a unit may have lost its ad, a better one
    // may have loaded, or a rewarded ad may have opened. If nothing can show now, `onClose` still
    // runs, so the caller is not left waiting.
    auto* best = HighestLoaded(units_);
    if (best && context_.MayShow()) {
      Show(*best, std::move(request));
    } else if (request.onClose) {
      request.onClose();
    }
  });
}

// Both tuning functions must be set, and a missing level counter counts as level 0. With a start
// of 10 and 3 impressions, level 12 with a high-CPM unit loaded is forced while the count is 0, 1
// or 2; at 3 the ordinary rules apply again.
bool TL_InterstitialAdsHandler::ForcesHighCpm() const {
  if (!rules_.highCpmStart || !rules_.highCpmForceImpressions) return false;
  const bool loaded = std::ranges::any_of(
      units_, [](const PlaceholderAdUnit* unit) { return unit->IsLoaded() && unit->Record().is_high_cpm; });
  const int level = rules_.levelCounter ? rules_.levelCounter() : 0;
  return loaded && level >= rules_.highCpmStart() && forcedHighCpm_ < rules_.highCpmForceImpressions();
}

// The first rule the request breaks, named as the reports name it; empty when it may show.
std::string TL_InterstitialAdsHandler::Violation(const InterstitialRequest& request) const {
  // Forced requests and the "ad_break" placement skip the start level and the frequency, but not
  // the additional conditions, which are checked for every request.
  const bool ruled = !request.force && request.placement != "ad_break";
  const int level = rules_.levelCounter ? rules_.levelCounter() : 0;
  if (ruled && rules_.interstitialStart && rules_.interstitialStart() > level) return "INTERSTITIAL_START";
  for (const auto& [name, condition] : rules_.additionalConditions) {
    if (condition && !condition->IsValid()) {
      std::string upper = name;
      // The parameter is an unsigned char because `toupper` is undefined for negative values,
      // which a plain char may hold.
      std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return std::toupper(c); });
      return "ADDITIONAL_INTERSTITIAL_CONDITION_" + upper;
    }
  }
  const int interval = rules_.intervalSeconds ? rules_.intervalSeconds() : 0;
  // A negative `lastShown_` means none has been shown yet. With an interval of 60 and the last ad
  // at 100, a request at 159 is refused and one at 160 passes.
  if (ruled && lastShown_ >= 0 && clock_.RealTime() - lastShown_ < interval) return "FREQUENCY";
  return {};
}

void TL_InterstitialAdsHandler::Show(PlaceholderAdUnit& unit, InterstitialRequest request) {
  showing_ = true;
  context_.fullScreenShowing = true;
  // The interval is measured from the moment the ad opens, not from its closing, and forced and
  // "ad_break" ads restart it too.
  lastShown_ = clock_.RealTime();
  const AdShowing ad{AdFormat::Interstitial, request.placement, unit.Record().id};
  unit.Consume();
  engine::log::Info("Ads", "Interstitial {} shows on {}", ad.unit, ad.placement);
  context_.presenter->ShowFullScreen(ad, [this, onClose = std::move(request.onClose)](bool) {
    showing_ = false;
    context_.fullScreenShowing = false;
    if (onClose) onClose();
  });
}

// A refusal runs `onClose` as well, within the call to `AttemptShow`, so a caller can put its next
// step there whether or not an ad appeared.
void TL_InterstitialAdsHandler::Refuse(std::string result, const InterstitialRequest& request) {
  result_ = std::move(result);
  engine::log::Info("Ads", "AttemptShow: {} on {}", result_, request.placement);
  if (request.onClose) request.onClose();
}

TL_BannerAdsHandler::TL_BannerAdsHandler(AdsContext& context, PlaceholderAdUnit& unit)
    : context_(context), unit_(unit) {
  loads_ = unit_.loaded.Subscribe([this] { Refresh(); });
}

void TL_BannerAdsHandler::Show(bool visible) {
  wanted_ = visible;
  // If no ad is held yet, the `Refresh` below changes nothing, and the unit's `loaded` event
  // brings the banner up later. Hiding keeps the held ad for the next time.
  if (visible) unit_.Load();
  Refresh();
}

void TL_BannerAdsHandler::Refresh() {
  const bool online = context_.online && context_.online();
  const bool showing = wanted_ && context_.initialized && context_.presenter && unit_.IsLoaded() && online;
  // Besides avoiding repeated events, this return protects the call below: before the start the
  // presenter is null, but `showing` is then false, equal to the initial `showing_`.
  if (showing == showing_) return;
  showing_ = showing;
  context_.presenter->SetBanner(showing);
  changed.Invoke(showing);
}

// Scales pixels to canvas units: a banner of 150 pixels on a screen 2160 pixels high, with a
// canvas of 1080, gives 75. Without a presenter or a positive screen height the result is 0.
float TL_BannerAdsHandler::GetBannerHeight(float canvasHeight, float screenPixelsHigh) const {
  if (!context_.presenter || screenPixelsHigh <= 0) return 0;
  return context_.presenter->BannerHeightPixels() * canvasHeight / screenPixelsHigh;
}

}  // namespace foundation
