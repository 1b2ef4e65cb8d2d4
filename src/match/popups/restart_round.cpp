/*
 * Keeps the restart button in step with its conditions while the popup is active, and turns an
 * earned reward into a restart event.
 */
#include "match/popups/restart_round.hpp"

namespace match {

void RestartRoundRewardedAdController::Activated() {
  UIBehaviour_Component::Activated();
  loaded_ = parts_.rewardedAds.SubscribeToLoad([this] { OnRewardedAdStatusChanged(); });
  // Checked once on activation too, for an ad that was already loaded before the subscription
  // began.
  OnRewardedAdStatusChanged();
}

void RestartRoundRewardedAdController::Deactivated() {
  UIBehaviour_Component::Deactivated();
  loaded_.Reset();
}

void RestartRoundRewardedAdController::OnRewardedAdStatusChanged() {
  parts_.restartRoundButton.SetActive(parts_.isGameplay.Value() && parts_.isRestartRoundActive.Value() &&
                                      parts_.adsHandler.IsAdReady());
}

void RestartRoundRewardedAdController::RestartButtonAction() {
  parts_.adsHandler.ShowRewardAd(kRestartRoundPlacement, [this] { OnRewarded(); });
}

void RestartRoundRewardedAdController::OnRewarded() {
  if (parts_.restartEvent) parts_.restartEvent->Invoke();
  parts_.uiSystem.OnBack();
}

}  // namespace match
