// The game's banner and interstitial fronts. The banner follows the player between screens by four
// lists of UI states; the interstitial front asks the ads service for an interstitial at a placement
// and raises an event when one is about to show.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "foundation/ads/ads_system.hpp"
#include "foundation/bus/facade.hpp"
#include "foundation/events/game_event.hpp"
#include "foundation/ui/ui_state.hpp"

namespace foundation {

// The four lists, asked in this order on every state change.
struct BannerStates {
  std::vector<const UIStateBase*> deactivateBannerStates;  // switch the banner off
  std::vector<const UIStateBase*> activateBannerStates;    // switch it on while it is off
  std::vector<const UIStateBase*> bannerActiveStates;      // while on: make it visible
  std::vector<const UIStateBase*> bannerInactiveStates;    // while on: hide it
};

class BannerAdsHandler {
 public:
  BannerAdsHandler(UISystem& uiSystem, AdsSystem& adsSystem, Facade& bus, BannerStates states);

  void ShowBanner();
  // Switches the banner on as ShowBanner does, but lets the state on show decide by the lists
  // whether it shows now, as if that state had just been entered: a call that comes while a match
  // or a popup is up leaves the banner hidden until a state that shows it.
  void SwitchBannerOn();
  void SetBannerFalse();
  void OnStateChanged(const UIStateBase& state, bool isPopup);
  // The banner's height in canvas units.
  float GetBannerSize(float canvasHeight, float screenPixelsHigh) const {
    return adsSystem_.bannerAds.GetBannerHeight(canvasHeight, screenPixelsHigh);
  }
  bool IsBannerActive() const { return isBannerActive_; }

 private:
  void Send(bool visible) { bus_.Execute(AdsCommands::ShowBanner, visible); }
  // The lists' rule for a state entered while the banner is on; false when no list names it.
  bool Follow(const UIStateBase& state);

  UISystem& uiSystem_;
  AdsSystem& adsSystem_;
  Facade& bus_;
  BannerStates states_;
  bool isBannerActive_ = false;
  bool isBannerVisible_ = false;
  engine::Subscription stateChanged_;
};

class InterstitialsAdsHandler {
 public:
  // An interstitial with canvas events waits this long between its announcement and its showing.
  static constexpr double kWaitSeconds = 0.5;

  InterstitialsAdsHandler(TL_InterstitialAdsHandler& interstitials, SimpleEvent& onInterstitialWatchedEvent)
      : interstitials_(interstitials), onInterstitialWatchedEvent_(onInterstitialWatchedEvent) {}

  // `onComplete` runs when the ad has closed, or at once when none shows.
  void ShowInterstitial(const std::string& placement, std::function<void()> onComplete = {});

 private:
  TL_InterstitialAdsHandler& interstitials_;
  SimpleEvent& onInterstitialWatchedEvent_;
};

}  // namespace foundation
