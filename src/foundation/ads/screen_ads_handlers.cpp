/*
 * Turns changes of UI state into banner commands on the bus, and interstitial requests into calls
 * on the ads service's handler. While the banner is off, only the activating list is looked at;
 * once it is on, `Follow` applies the other three, of which the deactivating one comes first.
 */
#include "foundation/ads/screen_ads_handlers.hpp"

#include <algorithm>

namespace foundation {
namespace {
// States are compared by address, so the lists must point at the very objects the UI system
// reports.
bool Lists(const std::vector<const UIStateBase*>& states, const UIStateBase& state) {
  return std::ranges::find(states, &state) != states.end();
}
}  // namespace

BannerAdsHandler::BannerAdsHandler(UISystem& uiSystem, AdsSystem& adsSystem, Facade& bus, BannerStates states)
    : uiSystem_(uiSystem), adsSystem_(adsSystem), bus_(bus), states_(std::move(states)) {
  stateChanged_ =
      uiSystem.onStateChanged.Subscribe([this](UIStateBase& state, bool isPopup) { OnStateChanged(state, isPopup); });
}

void BannerAdsHandler::ShowBanner() {
  if (!adsSystem_.Initialized()) return;
  isBannerActive_ = true;
  Send(true);
}

void BannerAdsHandler::SwitchBannerOn() {
  if (!adsSystem_.Initialized()) return;
  isBannerActive_ = true;
  const auto* state = uiSystem_.CurrentState();
  // With no current state, or one that no list in `Follow` names, nothing else would decide, so
  // the banner is simply shown.
  if (!state || !Follow(*state)) Send(true);
}

void BannerAdsHandler::SetBannerFalse() {
  isBannerActive_ = false;
  Send(false);
}

void BannerAdsHandler::OnStateChanged(const UIStateBase& state, bool) {
  if (!isBannerActive_) {
    if (Lists(states_.activateBannerStates, state)) ShowBanner();
    return;
  }
  Follow(state);
}

bool BannerAdsHandler::Follow(const UIStateBase& state) {
  if (Lists(states_.deactivateBannerStates, state)) {
    SetBannerFalse();
  } else if (Lists(states_.bannerActiveStates, state)) {
    if (isBannerVisible_) return true;
    Send(true);
    isBannerVisible_ = true;
  } else if (Lists(states_.bannerInactiveStates, state)) {
    Send(false);
    isBannerVisible_ = false;
  } else {
    return false;
  }
  return true;
}

void InterstitialsAdsHandler::ShowInterstitial(const std::string& placement, std::function<void()> onComplete) {
  // The announcement runs inside this call, before the wait, and only if the request passed the
  // rules and an ad was loaded. `onComplete` runs after a refusal too.
  interstitials_.AttemptShow({.placement = placement,
                              .onClose = std::move(onComplete),
                              .canvasEvents = true,
                              .waitSeconds = kWaitSeconds,
                              .willBeShown = [this] { onInterstitialWatchedEvent_.Invoke(); },
                              .force = false});
}

}  // namespace foundation
