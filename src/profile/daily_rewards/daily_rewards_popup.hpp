// The daily gifts popup: seven day cards with the past days collected, today's pulsing and the later
// ones dimmed. Tapping today's card opens its box and presents the gift, to be collected as it is or
// multiplied by a rewarded video. A collect credits the gift, moves the streak on and sets the next
// gift for the following local day, all in the one frame, so that they are saved together; the gift
// flies to the top bar and the popup closes itself.
//
// A gift is granted once, whether the video pays and the collect is tapped too, or the collect is
// tapped twice. The first visit points at the video, and still offers the collect when no video can
// be had or the video does not pay. The closing a moment after a collect closes this popup only.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/routines.hpp"
#include "foundation/ads/framework_handlers.hpp"
#include "foundation/events/main_dispatcher.hpp"
#include "foundation/remote/records.hpp"
#include "foundation/sound/audio_controller.hpp"
#include "foundation/ui/ui_behaviour.hpp"
#include "platform/wall_clock.hpp"
#include "profile/daily_rewards/daily_rewards_variables.hpp"
#include "profile/profile_handler.hpp"
#include "profile/ui/daily_rewards_layout.hpp"
#include "profile/ui/resources_top_panel.hpp"

namespace profile {

enum class DailyRewardGiftStatus { NONE = 0, COLLECTED = 1, ACTIVE = 2, INACTIVE = 3 };

class UI_DailyRewardsPopup : public foundation::UIBehaviour {
 public:
  static constexpr const char* kPlacement = "daily_gift_multiply";
  static constexpr const char* kSource = "daily_reward";
  // The opening of today's box: the fader darkens while the box comes to the middle, the lid flies
  // off with the sound, and the gift is presented.
  static constexpr float kFaderAlpha = 0.66f;
  static constexpr float kFaderSeconds = 0.33f;
  static constexpr float kToMiddleSeconds = 0.5f;
  static constexpr float kOpenedScale = 1.5f;
  static constexpr float kOpenSoundDelay = 0.3f;
  static constexpr float kGiftAfterOpening = 1.1f;
  static constexpr float kGiftSeconds = 0.5f;
  static constexpr float kGiftRise = 150;
  static constexpr float kButtonsSeconds = 1;
  static constexpr float kQuietCollectAlpha = 0.75f;
  static constexpr float kQuietCollectFade = 0.5f;
  // After a collect: the fader clears, and the popup goes once the flights have landed.
  static constexpr float kCloseAfterFader = 1.66f;
  static constexpr float kPulseScale = 1.12f;
  static constexpr float kPulseSeconds = 1;
  static constexpr float kCardPopSeconds = 0.35f;
  static constexpr float kCardPopStagger = 0.06f;

  struct Services {
    ProfileHandler& profileHandler;
    UI_ResourcesTopPanel& resourcesPanel;
    foundation::AudioController& audioController;
    foundation::TL_RewardedAdsHandler& rewardedAds;
    foundation::MainDispatcher& dispatcher;
    const platform::WallClock& clock;
    // Whether the language reads right to left.
    std::function<bool()> rightToLeft;
  };

  UI_DailyRewardsPopup(foundation::UISystem& ui, foundation::UIStateBase& state, DailyRewardsLayout layout,
                       Services services, DailyRewardsVariables& stored,
                       const foundation::FreeDailyRewardVariable_Configurable& gifts);

  // Whether today has a gift that has not been collected yet.
  bool IsGiftDue() const;
  void ActivateContent() override;
  void DeactivateContent() override;
  void OpenToday();
  void ClickAds();
  // While a video is on its way the collect waits for its outcome.
  void ClickCollect() {
    if (!adPending_) Collect(false);
  }

  int DayShown() const { return lastBonus_; }
  bool Collected() const { return collected_; }
  const DailyRewardsLayout& Layout() const { return layout_; }
  // The gift of a day of the streak, if the remote list has one.
  std::optional<foundation::RewardConfig> GiftOf(int day) const;

 protected:
  void Awake() override;

 private:
  void SetGifts();
  void SetCard(DailyRewardCard& card, DailyRewardGiftStatus status, int day);
  bool RightToLeft() const { return services_.rightToLeft && services_.rightToLeft(); }
  void Pulse(engine::Node& card);
  void PlayBoxAnim();
  void ShowGift();
  void ShowCollect(widgets::GameButton& button);
  void ShowQuietCollectLater();
  void ShowFader();
  void HideFader();
  void OnEarnedAds();
  void OnAdsNotPaid();
  void Collect(bool multiplied);
  void Credit(const std::vector<foundation::RewardConfig>& rewards);
  Flights FlightsTo(const std::vector<foundation::RewardConfig>& rewards);
  void CloseWhenOnTop();
  // A timed step of this opening; the steps still waiting end when the popup closes.
  void Later(double seconds, std::function<void()> step);

  foundation::UIStateBase& state_;
  DailyRewardsLayout layout_;
  Services services_;
  DailyRewardsVariables& stored_;
  const foundation::FreeDailyRewardVariable_Configurable& gifts_;
  int lastBonus_ = 0;
  bool adsReady_ = false;
  bool firstVisit_ = false;
  // Between the opening of the content and its closing: what finishes after it does nothing.
  bool active_ = false;
  bool opening_ = false;
  bool adPending_ = false;
  bool collected_ = false;
  std::vector<engine::RoutineHandle> steps_;
  engine::Subscriptions clicks_;
};

UI_DailyRewardsPopup& BuildDailyRewardsPopup(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                                             foundation::UIStateBase& state, UI_DailyRewardsPopup::Services services,
                                             DailyRewardsVariables& stored,
                                             const foundation::FreeDailyRewardVariable_Configurable& gifts);

}  // namespace profile
