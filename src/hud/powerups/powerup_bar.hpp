// The power-up bar under the player's hand: show dominoes, hints, change domino and remove domino,
// the redraw button that stands in for the row at the start of a round, and the lucky-draw button
// in the boneyard. It decides which buttons are shown, usable or dimmed as the turn goes, closes
// the row two seconds before an online turn clock runs out, and shows a new power-up's unlock
// bubble once. Taps go to the power-ups' payment.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/routines.hpp"
#include "foundation/ads/rewarded_ads_handler.hpp"
#include "hud/hud_slots.hpp"
#include "hud/powerups/powerup_button.hpp"
#include "hud/powerups/powerup_variables.hpp"
#include "hud/powerups/powerups_controller.hpp"
#include "hud/powerups/unlock_popup.hpp"

namespace hud {

// A button with a normal form and a well-paid rewarded one, shown while the stock is out and the
// ads offer such an ad for its placement.
class UI_HighCPMHandler : public engine::Component {
 public:
  UI_HighCPMHandler(foundation::RewardedAdsHandler& adsHandler, engine::Node& normalCPMRoot, engine::Node& highCPMRoot,
                    const foundation::IntVariable& variable, std::string placement)
      : adsHandler_(adsHandler),
        normalCPMRoot_(normalCPMRoot),
        highCPMRoot_(highCPMRoot),
        variable_(variable),
        placement_(std::move(placement)) {}

  void Refresh(bool allowHighCPM);

 protected:
  void OnEnable() override { Refresh(true); }

 private:
  foundation::RewardedAdsHandler& adsHandler_;
  engine::Node& normalCPMRoot_;
  engine::Node& highCPMRoot_;
  const foundation::IntVariable& variable_;
  std::string placement_;
};

class UI_PowerupController : public engine::Component, public PowerupBar {
 public:
  struct Parts {
    const foundation::IntVariable& globalCurrentLevel;
    const PowerupVariables& variables;
    foundation::BoolVariable& changeDominoStep2Tutorial;
    // The first-match tutorial is done, or there is none to do.
    std::function<bool()> tutorialCompleted;
    std::function<int()> roundTimer;
    std::function<bool()> isOnline;
  };
  struct Buttons {
    engine::Node& powerupsRoot;
    UI_PowerupAmountButton& showDominoes;
    UI_PowerupAmountButton& hints;
    UI_PowerupAmountButton& changeDomino;
    UI_PowerupAmountButton& removeDomino;
    UI_PowerupAmountButton& redraw;
    // The redraw key and its well-paid form, which stand in for the row.
    engine::Node& redrawRoot;
    UI_PowerupAmountButton& luckyDraw;
    // The lucky-draw key and its well-paid form, shown only while the power-up is switched on.
    engine::Node& luckyDrawRoot;
    UI_HighCPMHandler& redrawHighCPM;
    UI_HighCPMHandler& luckyDrawHighCPM;
    UI_PowerupsUnlockPopup& unlockPopup;
    // The hand that shows which tile the remove-domino power-up takes.
    engine::Node& removeHand;
    // The eye that flies from its key to each opponent tile that the look turns over.
    engine::Node& showEffect;
  };

  UI_PowerupController(Parts parts, Buttons buttons);

  void ResetPowerups() override;
  void DisableController() override;
  void UpdatePowerupsState(int tableTilesCount, int boneyardTilesCount, int tilesInPlayerHand,
                           bool isHintsActive) override;
  void PowerupUsed(EPowerup powerup) override;
  void AdditionalTutorialStep(EPowerup powerup, glm::vec3 handPos) override;
  void EnableRedrawPowerup() override;
  void FadeRedrawPowerup() override;
  void DisableRedrawPowerup() override;
  void DisablePowerups() override;
  void EnablePowerups() override;
  void RefreshLuckyDrawHighCPM(bool allowHighCPM) override;
  void LuckyDrawShown() override;
  bool IsChangeDominoStep2TutorialCompleted() const override { return parts_.changeDominoStep2Tutorial.Value(); }
  engine::Task<> ShowRemoveTileHandAnimation(glm::vec3 tilePos) override;
  void ShowDominoesPowerupEffect(glm::vec3 targetPos) override;
  glm::vec3 ShowDominoesPowerupPos() const { return buttons_.showDominoes.Position(); }

 protected:
  void OnEnable() override;
  void OnDisable() override { DisableController(); }

 private:
  bool IsUnlocked(EPowerup powerup) const;
  bool IsEnabled(EPowerup powerup) const;
  void HidePowerups() { buttons_.powerupsRoot.SetActive(false); }
  void ShowPowerups() { buttons_.powerupsRoot.SetActive(true); }
  void SetUsable(UI_PowerupAmountButton& button, bool usable);
  void ShowUnlockBubble(UI_PowerupAmountButton& button);
  void UpdateButton(UI_PowerupAmountButton& button, bool usable, bool bubbleAllowed = true);

  Parts parts_;
  Buttons buttons_;
  engine::RoutineHandle coroutineHandle_;
  int redrawsLeftInRound_ = 1;
};

}  // namespace hud
