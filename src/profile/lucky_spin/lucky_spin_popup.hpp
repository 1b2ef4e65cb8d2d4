// The wheel's popup and the prize's. The spin button pays for a spin as the player's stock, the
// remote switch and the coins allow: a spin from stock, one bought with coins (that tap only
// buys), or one paid by a rewarded ad, which spins at once. The drawn prize decides where the
// wheel stops: five whole turns and on to its slice over four and a half seconds, easing out,
// with a tick at every border and the rim's bulbs chasing. Then the prize popup shows it and pays
// it on collect, doubled after a rewarded ad, flying it to the top bar.
#pragma once

#include <chrono>

#include "engine/task/task.hpp"
#include "engine/tween/tween.hpp"
#include "foundation/ads/rewarded_ads_handler.hpp"
#include "foundation/events/processes.hpp"
#include "foundation/sound/audio_controller.hpp"
#include "foundation/ui/back_key.hpp"
#include "foundation/ui/ui_behaviour.hpp"
#include "profile/lucky_spin/lucky_spin.hpp"
#include "profile/lucky_spin/lucky_spin_layout.hpp"
#include "profile/ui/resources_top_panel.hpp"

namespace profile {

class UI_LuckySpinPopup : public foundation::UIBehaviour {
 public:
  static constexpr float kSpinSeconds = 4.5f;
  // The no-ad popup waits this long, so that it never opens under the tap that asked.
  static constexpr auto kNoAdsDelay = std::chrono::milliseconds(200);
  // The wheel rests a moment on its prize before the prize popup opens.
  static constexpr auto kBeforePrize = std::chrono::milliseconds(700);
  static constexpr float kBulbStepResting = 0.45f;
  static constexpr float kBulbStepSpinning = 0.07f;
  static constexpr const char* kPlacement = "lucky_spin";
  static constexpr const char* kSpinProcess = "lucky_spin";

  struct Services {
    LuckySpin& luckySpin;
    const ProfileHandler& profileHandler;
    foundation::RewardedAdsHandler& rewardedAds;
    foundation::AudioController& audio;
    foundation::UIStateBase& prizeState;
    foundation::UIStateBase& noAdsState;
    // Touches stay off while the wheel turns.
    foundation::ProcessesVariable& inputBlocked;
    // The back key, which the wheel holds from its spin until its prize shows; may be null.
    foundation::BackKeyHandler* backKey = nullptr;
  };

  UI_LuckySpinPopup(foundation::UISystem& ui, foundation::UIStateBase& state, LuckySpinLayout layout,
                    Services services);

  void ActivateContent() override;
  void DeactivateContent() override;
  // Bound to the spin button's tap.
  void OnSpinButton();
  bool IsSpinning() const { return spinning_; }
  // From the tap that spins until the prize shows: the wheel may not be closed then.
  bool IsBusy() const { return spinning_ || awaitingPrize_; }
  // The wheel's clockwise turn in degrees from its rest.
  float Rotation() const { return rotation_; }
  const LuckySpinLayout& Layout() const { return layout_; }

 protected:
  void Awake() override;
  void Update(float deltaSeconds) override;

 private:
  void Refresh();
  void ShowPrizes();
  void ShowRewardedAd();
  void StartSpin();
  void SetRotation(float rotation);
  void Stopped();
  engine::Task<> OpenPrizeSoon();
  engine::Task<> OpenNoAdsSoon();
  void LightBulbs();

  foundation::UIStateBase& state_;
  LuckySpinLayout layout_;
  Services services_;
  float rotation_ = 0;
  bool spinning_ = false;
  bool awaitingPrize_ = false;
  float bulbClock_ = 0;
  int bulbPhase_ = 0;
  engine::Subscription spinsChanged_;
  engine::Subscription coinsChanged_;
  engine::Subscription pendingChanged_;
  engine::Subscriptions clicks_;
  engine::Subscription backHeld_;
};

// The prize popup: it lists the pending prize and pays it once, on the first collect, plain or
// doubled. Closed without a collect (the back key) it still pays it, plainly.
class UI_LuckySpinRewardHandler : public foundation::UIBehaviour {
 public:
  static constexpr auto kBeforeFlights = std::chrono::milliseconds(500);
  static constexpr auto kBeforeClose = std::chrono::milliseconds(3000);

  struct Services {
    LuckySpin& luckySpin;
    ProfileHandler& profileHandler;
    UI_ResourcesTopPanel& resourcesPanel;
    foundation::AudioController& audio;
  };

  UI_LuckySpinRewardHandler(foundation::UISystem& ui, foundation::UIStateBase& state, widgets::Kit& kit,
                            LuckySpinPrizeLayout layout, Services services);

  void ActivateContent() override;
  void DeactivateContent() override;
  void CreateRewards(bool doubled);
  // The collect gives false, the doubled collect true once its ad has paid.
  void CollectReward(bool doubleReward);
  const LuckySpinPrizeLayout& Layout() const { return layout_; }

 protected:
  void Awake() override;

 private:
  engine::Task<> Collect(bool doubleReward);
  Flights FlightsTo(const std::vector<foundation::RewardConfig>& rewards);

  foundation::UIStateBase& state_;
  widgets::Kit& kit_;
  LuckySpinPrizeLayout layout_;
  Services services_;
  bool collecting_ = false;
  engine::Subscription clicks_;
};

UI_LuckySpinPopup& BuildLuckySpinPopup(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                                       foundation::UIStateBase& state, UI_LuckySpinPopup::Services services);
UI_LuckySpinRewardHandler& BuildLuckySpinPrizePopup(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                                                    foundation::UIStateBase& state,
                                                    UI_LuckySpinRewardHandler::Services services);

}  // namespace profile
