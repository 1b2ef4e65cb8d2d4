// The rewarded buttons' base and the widget that offers doubling on a reward screen. UI_DoubleButton
// shows a rewarded ad for its placement and, once the ad has paid, runs its reward and lets the
// paused timers run again a second later. UI_DoubleButtonController shows the double-via-ad button
// only while a rewarded ad is ready and, when a remote delay asks for it, runs a grey countdown
// before a shine marks its end.
#pragma once

#include <functional>
#include <string>

#include "engine/core/handle.hpp"
#include "engine/render/image.hpp"
#include "engine/task/task.hpp"
#include "foundation/ads/rewarded_ads_handler.hpp"
#include "foundation/remote/configurable.hpp"
#include "foundation/sound/audio_data.hpp"
#include "foundation/ui/ui_behaviour.hpp"
#include "foundation/ui/ui_widgets.hpp"
#include "widgets/effects/interval_effects.hpp"

namespace widgets {

class UI_DoubleButton : public foundation::ButtonElement {
 public:
  static constexpr const char* kDefaultSource = "gameplay_double_reward";
  // The reward's own moment before the turn clock and the offers count again.
  static constexpr double kResumeDelay = 1;

  UI_DoubleButton(foundation::RewardedAdsHandler& rewardedAds, std::function<void()> onRewardedEvent,
                  std::string adSource = kDefaultSource)
      : rewardedAds_(rewardedAds), onRewardedEvent_(std::move(onRewardedEvent)), adSource_(std::move(adSource)) {}

  const std::string& AdSource() const { return adSource_; }
  void OnRewarded();

 protected:
  void OnButtonClick() override;

 private:
  foundation::RewardedAdsHandler& rewardedAds_;
  std::function<void()> onRewardedEvent_;
  std::string adSource_;
};

class UI_DoubleButtonController : public foundation::UIBehaviour_Component {
 public:
  // The grey cover's threshold rises to this over the countdown.
  static constexpr float kThresholdEnd = 0.7f;
  static constexpr int kStepMs = 10;

  struct Parts {
    foundation::TL_RewardedAdsHandler& rewardedAds;
    engine::Node& doubleButton;
    // The grey cover, the node that must show before it counts, and the length of its countdown in
    // seconds (0 or less: none). Any of them may be missing.
    engine::Image* grayButton = nullptr;
    engine::Node* grayButtonRoot = nullptr;
    const foundation::FloatVariable_Configurable* delayCollect = nullptr;
    float delayCollectRootDelay = 0.5f;
    foundation::AudioData* buttonActivatedSfx = nullptr;
    ButtonBlink* blinkEffect = nullptr;
    // Told whether the double button shows, so that the screen can arrange its buttons.
    std::function<void(bool shown)> arrange;
  };

  explicit UI_DoubleButtonController(Parts parts) : parts_(std::move(parts)) {}

  void Activated() override;
  void Deactivated() override;
  virtual void OnLoaded();
  bool TimerActive() const { return isTimerActive_; }
  float Threshold() const { return threshold_; }
  engine::Node& DoubleButton() const { return parts_.doubleButton; }
  foundation::TL_RewardedAdsHandler& AdsSystem() const { return parts_.rewardedAds; }

 protected:
  // Lets the screen arrange its buttons around the double button, shown or not.
  void Arrange(bool shown) const {
    if (parts_.arrange) parts_.arrange(shown);
  }

 private:
  engine::Task<> StartTimer();
  float DelayCollect() const { return parts_.delayCollect ? parts_.delayCollect->Value() : 0; }
  void SetThreshold(float value);
  bool GrayShown() const;

  Parts parts_;
  bool isTimerActive_ = false;
  float threshold_ = 0;
  engine::Subscription loads_;
};

}  // namespace widgets
