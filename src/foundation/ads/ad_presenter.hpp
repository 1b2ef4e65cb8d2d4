// How the ads reach the screen. The placeholder draws its own full-screen ads and banner strip above
// every screen; the widgets implement this, since the foundation sits below them.
#pragma once

#include <functional>
#include <string>

namespace foundation {

enum class AdFormat { Interstitial, Rewarded };

struct AdShowing {
  AdFormat format = AdFormat::Interstitial;
  std::string placement;
  std::string unit;
};

class AdPresenter {
 public:
  virtual ~AdPresenter() = default;
  // Puts a full-screen ad up. `closed` runs once when it goes, told whether it ran to its end (for a
  // rewarded ad: whether the reward was earned).
  virtual void ShowFullScreen(const AdShowing& ad, std::function<void(bool completed)> closed) = 0;
  // The device's back key while a full-screen ad is up: the ad answers it itself, never the screens
  // beneath. False, doing nothing, when no ad is up.
  virtual bool OnBackKey() = 0;
  virtual void SetBanner(bool visible) = 0;
  // The banner strip's height in screen pixels.
  virtual float BannerHeightPixels() const = 0;
};

}  // namespace foundation
