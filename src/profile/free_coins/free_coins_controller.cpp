/*
 * Both triggers test their own conditions and then end in ShowFreeCoins, which activates the
 * popup's state after a delay. Result screens report by a direct call and advance a stored
 * counter; leaving the shop is noticed through the transition subscription made in the
 * constructor. That second path stays idle until SetShopState has been given a state.
 */
#include "profile/free_coins/free_coins_controller.hpp"

namespace profile {

FreeCoinsController::FreeCoinsController(Parts parts) : parts_(parts) {
  transitions_ = parts_.uiSystem.onStatesWillTransition.Subscribe(
      [this](foundation::UIStateBase* oldState, foundation::UIStateBase& newState) {
        OnTransition(oldState, newState);
      });
}

bool FreeCoinsController::IsDue(int counter, int frequency) {
  // The remainder by 0 is undefined: a frequency of 0 means once, while the counter is still 0.
  if (frequency == 0) return counter == 0;
  return counter % frequency == 0;
}

void FreeCoinsController::ShowFreeCoinsOnResultScreen() {
  const auto& tuning = parts_.tuning;
  if (!tuning.resultScreenCoins.Value()) return;
  if (parts_.roundsPlayed.Value() < tuning.resultScreenCoinsUnlock.Value()) return;
  auto& counter = tuning.resultScreenCoinsLastShownRound;
  if (IsDue(counter.Value(), tuning.resultScreenCoinsFrequency.Value())) {
    if (parts_.internetReachability.hasInternet()) ShowFreeCoins(kAfterResultScreenMs);
    // Reset even when offline, then raised to 1 below: with a frequency of 3 the counter runs 0
    // (due), 1, 2, 3 (due), 1, 2, 3.
    counter.SetValue(0);
  }
  counter.SetValue(counter.Value() + 1);
}

void FreeCoinsController::OnTransition(foundation::UIStateBase* oldState, foundation::UIStateBase& newState) {
  const auto& tuning = parts_.tuning;
  if (parts_.roundsPlayed.Value() < tuning.unlockLevel.Value() || !tuning.freeCoinsAfterShopEnabled.Value()) return;
  // A null oldState would equal an unset shopState_, so the null test has to go with the
  // comparison.
  if (!parts_.rewardedAds.IsReady() || !shopState_ || oldState != shopState_) return;
  if (&newState != &parts_.mainState || !parts_.internetReachability.hasInternet()) return;
  ShowFreeCoins(kAfterShopMs);
}

void FreeCoinsController::ShowFreeCoins(int delayMs) {
  auto& state = parts_.freeCoinsState;
  parts_.routines.After(*this, delayMs / 1000.0, [&state] { state.Activate(); });
}

}  // namespace profile
