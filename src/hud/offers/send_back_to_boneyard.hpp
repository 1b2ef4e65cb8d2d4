// The send-back offer: at the start of the player's turn, once the boneyard has been drawn from and
// play has begun, the turn pauses on the player's most valuable domino and offers to return it to
// the boneyard for a rewarded ad. Paid, the domino flies back and the turn goes on; when the
// countdown ends first, the turn simply resumes.
#pragma once

#include "engine/render/image.hpp"
#include "foundation/ads/rewarded_ads_handler.hpp"
#include "foundation/remote/records.hpp"
#include "widgets/feature/feature_controller.hpp"

namespace match {
class GameplaySystem;
class BackDominoToBoneyardState;
class State;
}  // namespace match

namespace hud {

struct SendBackPanel {
  engine::Node& featureRoot;
  engine::Image& progress;
  // Hidden once the reward is applied.
  engine::Node& featureButton;
};

class UI_SendBackToBoneyard : public widgets::UI_FeatureController {
 public:
  // The boneyard must have been drawn from: a fresh deal of seven each leaves fourteen.
  static constexpr int kBoneyardBeforeDrawing = 14;
  static constexpr int kTableTilesNeeded = 2;

  UI_SendBackToBoneyard(SendBackPanel panel, const foundation::BackToBoneyardVariable_Configurable& config,
                        foundation::RewardedAdsHandler& adsHandler);

  void SetGameplay(match::GameplaySystem& gameplaySystem) { gameplaySystem_ = &gameplaySystem; }
  void CheckState();
  void ActivateFeature(bool activate);
  void DebugActivate() { ActivateFeature(true); }
  void Disable(bool changeState);
  bool Shown() const;

  // The reward: only while the offer's own state is current and its domino still waits.
  bool CanSendBack() const;
  void SendBack();

 private:
  static engine::Task<> StartTimer(engine::Handle<UI_SendBackToBoneyard> self, float seconds,
                                   engine::CancellationToken token);
  match::BackDominoToBoneyardState* OwnState() const;

  SendBackPanel panel_;
  const foundation::BackToBoneyardVariable_Configurable& config_;
  foundation::RewardedAdsHandler& adsHandler_;
  match::GameplaySystem* gameplaySystem_ = nullptr;
  const match::State* state_ = nullptr;
};

}  // namespace hud
