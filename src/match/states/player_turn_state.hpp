// The human's turn: the playable tiles stand out, the clock runs online, and a tap, a drag or the
// direction picker lays a tile. A hand with nothing to play goes to the blocked flow.
#pragma once

#include <chrono>
#include <functional>
#include <string_view>
#include <vector>

#include "match/state.hpp"

namespace match {

class PlayerTurnState : public State {
 public:
  PlayerTurnState(GameplaySystem& gameplaySystem, bool returnFromBoneyard)
      : State(gameplaySystem), returnFromBoneyard_(returnFromBoneyard) {}
  std::string_view Name() const override { return "PlayerTurnState"; }

  engine::Task<> Start() override;
  engine::Task<> TileClicked(rules::TileRef tile, bool isDragging) override;
  bool isZoomPinchEnabled() const override { return true; }
  void SetInitialHint(rules::TileRef tile) override { hint_ = std::move(tile); }
  engine::Task<> PickerUsed(rules::TileRef tile, rules::EDirection dir) override;
  engine::Task<> GoldenTileDispose() override;

  // The power-ups that act on the turn.
  bool CanUsePowerup(EPowerup powerup) const override;
  engine::Task<bool> ChangeDominoTileClicked() override;
  engine::Task<bool> ReDrawDominoesClicked(bool highCPM) override;
  engine::Task<bool> RemoveDomino() override;
  engine::Task<bool> ShowDominoes(int tilesAmountToShow) override;

 protected:
  void DisposeState() override;

 private:
  engine::Task<> RunTutorialStep(engine::CancellationToken token);
  static engine::Task<> DisplayDelayedContextMessage(std::shared_ptr<PlayerTurnState> self);
  engine::Task<> ShowAllFivesHint();
  void AddToTable(const rules::TileRef& tile);
  // Waits, off the match's clock of waits, while `waiting` holds and this turn is current.
  engine::Task<bool> WaitForChoice(std::function<bool()> waiting);
  engine::Task<> ShakeHand();
  engine::Task<> SwapChosenTile(rules::TileRef chosen);
  engine::Task<> ReturnHandToBoneyard(std::vector<rules::TileRef> oldTiles);
  engine::Task<> AnimateRemovedTile(rules::TileRef tile);
  engine::Task<> RevealBotTile(rules::TileRef tile, bool isSecond);
  // After the hand or the table changed: the fitting tiles, the hint moved, and the blocked flow
  // when nothing fits.
  void RefreshHint();
  engine::Task<> BlockIfStuck(std::chrono::milliseconds pause);

  bool returnFromBoneyard_;
  bool inputBlocked_ = false;
  rules::TileRef hint_;
};

}  // namespace match
