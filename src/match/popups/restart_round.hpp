// The offer to play the round again from its deal, paid by a rewarded ad: a button in the popup that
// asks before leaving a match. It shows while a match runs, the remote switch allows it and an ad
// is ready, and an ad that loads while the popup is open brings it up at once.
#pragma once

#include "engine/scene/node.hpp"
#include "foundation/ads/framework_handlers.hpp"
#include "foundation/ads/rewarded_ads_handler.hpp"
#include "foundation/events/game_event.hpp"
#include "foundation/remote/configurable.hpp"
#include "foundation/ui/ui_behaviour.hpp"

namespace match {

inline constexpr const char* kRestartRoundPlacement = "restart_round";

class RestartRoundRewardedAdController : public foundation::UIBehaviour_Component {
 public:
  struct Parts {
    foundation::TL_RewardedAdsHandler& rewardedAds;
    foundation::UISystem& uiSystem;
    const foundation::BoolVariable_Configurable& isRestartRoundActive;
    const foundation::BoolVariable& isGameplay;
    engine::Node& restartRoundButton;
    foundation::RewardedAdsHandler& adsHandler;
    foundation::SimpleEvent* restartEvent = nullptr;
  };

  explicit RestartRoundRewardedAdController(Parts parts) : parts_(parts) {}

  void Activated() override;
  void Deactivated() override;
  // Bound to the button.
  void RestartButtonAction();

 private:
  void OnRewardedAdStatusChanged();
  void OnRewarded();

  Parts parts_;
  engine::Subscription loaded_;
};

}  // namespace match
