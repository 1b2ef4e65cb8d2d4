// The give-dominoes offer: at the start of the player's turn, when the opponent is close to going
// out while the player still holds many dominoes, face-down dominoes wait beside the opponent's
// hand. Paid by a rewarded ad, the opponent draws them from the boneyard and the player's turn goes
// on. The offer is withdrawn when its countdown ends or the player's turn does.
#pragma once

#include <vector>

#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "foundation/ads/rewarded_ads_handler.hpp"
#include "foundation/localization/localizer.hpp"
#include "foundation/remote/records.hpp"
#include "widgets/feature/feature_controller.hpp"

namespace board {
class Tile;
}

namespace match {
class GameplaySystem;
class State;
}  // namespace match

namespace hud {

struct ExtraDominoesPanel {
  engine::Node& featureRoot;
  engine::Image& progress;
  engine::Label& bonesAmountText;
  engine::Label& amountText;
  // Hidden once the reward is applied.
  engine::Node& featureButton;
};

class UI_ExtraOpponentDominoes : public widgets::UI_FeatureController {
 public:
  UI_ExtraOpponentDominoes(ExtraDominoesPanel panel, const foundation::GiveDominoesVariable_Configurable& config,
                           foundation::RewardedAdsHandler& adsHandler, const foundation::Localizer* localizer);

  void SetGameplay(match::GameplaySystem& gameplaySystem) { gameplaySystem_ = &gameplaySystem; }
  void CheckState();
  void ActivateFeature(bool activate);
  void Disable(bool wasDisrupted);
  bool Shown() const;

  // The reward: only while the offer shows in the turn it was made for.
  bool CanGiveDominoes() const;
  void GiveDominoes();
  size_t PreviewCount() const { return previews_.size(); }

 private:
  static engine::Task<> StartTimer(engine::Handle<UI_ExtraOpponentDominoes> self, float seconds,
                                   engine::CancellationToken token);
  void ShowPreviews(int amount);
  void RaisePreviews();

  ExtraDominoesPanel panel_;
  const foundation::GiveDominoesVariable_Configurable& config_;
  foundation::RewardedAdsHandler& adsHandler_;
  const foundation::Localizer* localizer_;
  match::GameplaySystem* gameplaySystem_ = nullptr;
  std::vector<engine::Handle<board::Tile>> previews_;
  // The player's turn the offer was made in.
  const match::State* turn_ = nullptr;
};

// Shows the second domino of the offer's picture only when more than one domino is given.
class UI_ExtraBonesButtonImgHandler : public foundation::UIBehaviour_Component {
 public:
  explicit UI_ExtraBonesButtonImgHandler(const foundation::GiveDominoesVariable_Configurable& giveDominoesConfig)
      : giveDominoesConfig_(giveDominoesConfig) {}

  void Activated() override;

 private:
  const foundation::GiveDominoesVariable_Configurable& giveDominoesConfig_;
};

}  // namespace hud
