// The golden-tile offer: at the start of the player's turn, once the player has lost enough rounds in
// a row, the round has run for enough moves and the opponent leads by enough, a golden tile flies into
// the player's hand. It fits any end. Tapped, it is played with a golden tile the player owns or paid
// for by a rewarded ad; on the table it scores its points and the player moves again. Unplayed when
// the countdown or the turn ends, it flies back to the boneyard and is gone.
#pragma once

#include "engine/render/image.hpp"
#include "engine/text/label.hpp"
#include "foundation/ads/rewarded_ads_handler.hpp"
#include "foundation/localization/localizer.hpp"
#include "foundation/remote/records.hpp"
#include "foundation/remote/resource.hpp"
#include "match/tutorial_steps.hpp"
#include "rules/tile_value.hpp"
#include "widgets/buttons.hpp"
#include "widgets/feature/feature_controller.hpp"
#include "widgets/shared/double_button.hpp"

namespace match {
class GameplaySystem;
class State;
}  // namespace match

namespace hud {

struct GoldenTilePanel {
  engine::Node& featureRoot;
  engine::Image& progress;
  engine::Label& text;
  // The film badge put over the golden tile while the player owns none.
  engine::Node& adIcon;
  // The panel's button shows the film only when the tile will be paid by an ad.
  widgets::GameButton button;
};

class UI_GoldenTile : public widgets::UI_FeatureController {
 public:
  static constexpr float kFlightSeconds = 1;
  static constexpr int kSettleMs = 100;
  static constexpr int kTutorialDelayMs = 500;
  static constexpr float kReturnSeconds = 0.5f;
  static constexpr int kAfterReturnMs = 100;

  UI_GoldenTile(GoldenTilePanel panel, const foundation::GoldenTileVariable_Configurable& config,
                foundation::RewardedAdsHandler& adsHandler, foundation::Resource& amount,
                match::TutorialStep tutorialStep, const foundation::Localizer* localizer);

  void SetGameplay(match::GameplaySystem& gameplaySystem) { gameplaySystem_ = &gameplaySystem; }
  void CheckState();
  void ActivateFeature(bool activate);
  // Shows the offer without asking any of its conditions.
  bool DebugActivate();
  void Disable();
  bool Shown() const;

  // The golden tile waits in the player's hand while the offer shows.
  bool CanPlay() const;
  // Plays the golden tile at the east end; the player then moves again.
  void GetReward();
  foundation::Resource& Amount() const { return amount_; }

 private:
  static engine::Task<> BringTile(engine::Handle<UI_GoldenTile> self, engine::CancellationToken token);
  static engine::Task<> StartTimer(engine::Handle<UI_GoldenTile> self, engine::CancellationToken token);
  static engine::Task<> ReturnTile(engine::Handle<UI_GoldenTile> self, rules::TileRef golden,
                                   engine::CancellationToken token);
  rules::TileRef GoldenTileInHand() const;
  void ShowPaymentLook();

  GoldenTilePanel panel_;
  const foundation::GoldenTileVariable_Configurable& config_;
  foundation::RewardedAdsHandler& adsHandler_;
  foundation::Resource& amount_;
  match::TutorialStep tutorialStep_;
  const foundation::Localizer* localizer_;
  match::GameplaySystem* gameplaySystem_ = nullptr;
  // The player's turn the tile was brought in.
  const match::State* turn_ = nullptr;
};

// Pays for the golden tile: with a unit the player owns when there is one, and otherwise by a
// rewarded ad whose reward is reported as one unit awarded and spent again. A tap on the golden tile
// in hand and a press of the panel's button both come here.
class UI_GoldenTileRewardedButton : public widgets::UI_DoubleButton {
 public:
  static constexpr const char* kPlacement = "golden_domino";
  static constexpr const char* kSource = "golden_tile_rewarded_ad";

  UI_GoldenTileRewardedButton(foundation::RewardedAdsHandler& ads, UI_GoldenTile& goldenTile,
                              foundation::Resource& resource);

  void GoldenTileClicked() { OnButtonClick(); }
  // Runs when the ad pays out.
  void GetReward();

 protected:
  void OnButtonClick() override;

 private:
  UI_GoldenTile& goldenTile_;
  foundation::Resource& resource_;
};

}  // namespace hud
