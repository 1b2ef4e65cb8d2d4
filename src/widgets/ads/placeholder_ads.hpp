// The placeholder's ads on screen, above every screen and popup. A full-screen ad is labelled as a
// test ad, shows our own neutral picture and counts down: an interstitial closes by itself at the
// end, a rewarded ad pays there and closes a moment later. Its close control (`ad_close`) is large
// and there from the first frame; closing a rewarded ad before the end forfeits the reward, as its
// caption says. The back key does what that control does. The banner is a strip along the bottom of
// the screen.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/handle.hpp"
#include "engine/render/image.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/routines.hpp"
#include "engine/text/label.hpp"
#include "foundation/ads/ad_presenter.hpp"
#include "widgets/kit.hpp"

namespace widgets {

struct PlaceholderAdSounds {
  std::function<void()> opened;
  std::function<void()> rewarded;
};

// The full-screen ad's countdown; it runs on real time, as an ad's own clock would.
class AdCountdown : public engine::Component {
 public:
  static constexpr double kStep = 0.1;

  // Counts `seconds` down, telling each whole second left, then calls `finished`.
  void Run(double seconds, std::function<void(int secondsLeft)> tick, std::function<void()> finished);
  void Stop() { routine_.Cancel(); }

 private:
  engine::RoutineHandle routine_;
  double remaining_ = 0;
};

class PlaceholderAds final : public foundation::AdPresenter {
 public:
  // Sorting orders above everything the game draws.
  static constexpr int kBannerOrder = 29000;
  static constexpr int kFullScreenOrder = 30000;
  static constexpr double kAdSeconds = 5;
  // A paid ad stays up this long to say so before it closes.
  static constexpr double kRewardedLinger = 1;
  static constexpr float kBannerHeight = 110;

  PlaceholderAds(Kit& kit, engine::Node& canvas, PlaceholderAdSounds sounds);

  void ShowFullScreen(const foundation::AdShowing& ad, std::function<void(bool completed)> closed) override;
  bool OnBackKey() override;
  void SetBanner(bool visible) override;
  float BannerHeightPixels() const override;

  bool FullScreenShowing() const;
  // The player closes the ad; also its close control's action.
  void Close();

 private:
  void BuildFullScreen(Kit& kit, engine::Node& canvas);
  void BuildBanner(Kit& kit, engine::Node& canvas);
  void Tick(int secondsLeft);
  void Finished();

  PlaceholderAdSounds sounds_;
  engine::Handle<engine::Node> fullScreen_;
  engine::Handle<engine::Node> banner_;
  engine::Handle<AdCountdown> countdown_;
  engine::Handle<engine::Label> countdownText_;
  engine::Handle<engine::Node> forfeitText_;
  std::optional<foundation::AdShowing> showing_;
  std::function<void(bool)> closed_;
  engine::RoutineHandle linger_;
  bool earned_ = false;
};

}  // namespace widgets
