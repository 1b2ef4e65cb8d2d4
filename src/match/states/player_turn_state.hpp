// The human's turn: the playable tiles stand out, the clock runs online, and a tap, a drag or the
// direction picker lays a tile. A hand with nothing to play goes to the blocked flow.
#pragma once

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

 protected:
  void DisposeState() override;

 private:
  engine::Task<> RunTutorialStep(engine::CancellationToken token);
  static engine::Task<> DisplayDelayedContextMessage(std::shared_ptr<PlayerTurnState> self);
  engine::Task<> ShowAllFivesHint();
  void AddToTable(const rules::TileRef& tile);

  bool returnFromBoneyard_;
  bool inputBlocked_ = false;
  rules::TileRef hint_;
};

}  // namespace match
