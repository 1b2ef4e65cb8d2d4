// When the free-coins popup opens by itself: on some result screens, counted in a stored counter and
// from a number of rounds played, and when the player leaves the shop for home while a rewarded ad is
// ready. Both need the network; a result screen that finds the device offline loses its turn.
#pragma once

#include "engine/core/event.hpp"
#include "engine/core/handle.hpp"
#include "engine/scene/routines.hpp"
#include "foundation/ads/framework_handlers.hpp"
#include "foundation/remote/configurable.hpp"
#include "foundation/remote/internet_reachability.hpp"
#include "foundation/ui/ui_state.hpp"
#include "foundation/variables/serializers.hpp"

namespace profile {

// The remote switches and thresholds of both triggers, and the stored counter of result screens.
struct FreeCoinsTuning {
  const foundation::BoolVariable& freeCoinsAfterShopEnabled;
  // Rounds played from which leaving the shop may open the popup.
  const foundation::IntVariable& unlockLevel;
  const foundation::BoolVariable& resultScreenCoins;
  // Rounds played from which result screens may open it, and on every how many of them.
  const foundation::IntVariable& resultScreenCoinsUnlock;
  const foundation::IntVariable& resultScreenCoinsFrequency;
  // Result screens counted since the popup was last due.
  foundation::IntVariable& resultScreenCoinsLastShownRound;
};

class FreeCoinsController : public engine::Trackable {
 public:
  static constexpr int kAfterResultScreenMs = 750;
  static constexpr int kAfterShopMs = 500;

  struct Parts {
    foundation::UISystem& uiSystem;
    const foundation::TL_RewardedAdsHandler& rewardedAds;
    foundation::UIStateBase& freeCoinsState;
    const foundation::UIStateBase& mainState;
    const foundation::IntVariable& roundsPlayed;
    foundation::InternetReachability& internetReachability;
    engine::Routines& routines;
    FreeCoinsTuning tuning;
  };

  explicit FreeCoinsController(Parts parts);

  // Told once by every round or match summary, at its first showing.
  void ShowFreeCoinsOnResultScreen();
  void OnTransition(foundation::UIStateBase* oldState, foundation::UIStateBase& newState);
  void ShowFreeCoins(int delayMs);
  // The shop's screen, which the shop hands over once it exists: leaving it for home may open the
  // popup. Until then that trigger never fires.
  void SetShopState(const foundation::UIStateBase* shopState) { shopState_ = shopState; }

  // Whether the result screen with this count since the last due one is due again. Every f-th one
  // is; with a frequency of 0 only the one that finds the counter at 0, and with a negative one
  // every one, as the remainder by -1 is always 0.
  static bool IsDue(int counter, int frequency);

 private:
  Parts parts_;
  const foundation::UIStateBase* shopState_ = nullptr;
  engine::Subscription transitions_;
};

}  // namespace profile
