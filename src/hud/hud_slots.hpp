// What the match screen's HUD asks of the game around it and of the parts of the HUD that come
// later: the match itself (whose turn it is, the picker's choice), the power-up bar and the rewarded
// offers. Each has a default that does nothing, so a match plays with none of the later parts.
#pragma once

#include <string_view>

#include <glm/vec3.hpp>

#include "engine/task/task.hpp"
#include "match/powerup.hpp"
#include "rules/tile_value.hpp"

namespace hud {

using match::EPowerup;

// The calls back into the running match.
class GameplayHooks {
 public:
  virtual ~GameplayHooks() = default;
  virtual bool IsPlayerTurnState() const = 0;
  virtual void OnPickerUsed(const rules::TileRef& tile, rules::EDirection direction) = 0;
  virtual void DropTileDuringStateChange() = 0;
  // Lights the halves of an end tile that a picked tile would meet.
  virtual void ShowPickerGlow(const rules::TileRef& tableTile, bool left, bool right) = 0;
};

// The power-up bar under the hand.
class PowerupBar {
 public:
  virtual ~PowerupBar() = default;
  virtual void EnablePowerups() {}
  virtual void DisablePowerups() {}
  virtual void ResetPowerups() {}
  virtual void PowerupUsed(EPowerup) {}
  virtual void UpdatePowerupsState(int, int, int, bool) {}
  virtual void EnableRedrawPowerup() {}
  virtual void DisableRedrawPowerup() {}
  virtual void FadeRedrawPowerup() {}
  virtual void AdditionalTutorialStep(EPowerup, glm::vec3) {}
  virtual void DisableController() {}
  virtual void RefreshLuckyDrawHighCPM(bool) {}
  // The lucky-draw button has just come up in the boneyard.
  virtual void LuckyDrawShown() {}
  virtual bool IsChangeDominoStep2TutorialCompleted() const { return true; }
  virtual engine::Task<> ShowRemoveTileHandAnimation(glm::vec3) { co_return; }
  virtual void ShowDominoesPowerupEffect(glm::vec3) {}
};

// The rewarded offers that may come up during a round and at its end.
class InRoundOffers {
 public:
  virtual ~InRoundOffers() = default;
  virtual void ExtraOpponentDominoesCheckState() {}
  virtual void SendBackToBoneyardCheckState() {}
  virtual void GoldenTileCheckState() {}
  virtual void DisableExtraOpponentDominoes(bool) {}
  virtual void DisableSendBackToBoneyard(bool) {}
  virtual void DisableGoldenTile() {}
  virtual void GoldenTileClicked() {}
  virtual engine::Task<bool> StealPointsCheckState() { co_return false; }
  virtual engine::Task<bool> DestroyDominoCheckState() { co_return false; }
};

}  // namespace hud
