// One state of a match. A state reacts to the things that can happen while it is current: it starts,
// a tile is clicked or released, the direction picker or a power-up is used. The defaults absorb
// the event after one frame, so a state overrides only what it answers. A state that has been
// replaced runs its pending steps to their end; it is kept alive by the flows that run on it.
#pragma once

#include <memory>
#include <string_view>

#include "engine/task/task.hpp"
#include "match/powerup.hpp"
#include "rules/tile_value.hpp"

namespace opponents {
class Player;
}

namespace match {

class GameplaySystem;

class State : public std::enable_shared_from_this<State> {
 public:
  explicit State(GameplaySystem& gameplaySystem) : gameplaySystem_(gameplaySystem) {}
  virtual ~State() = default;
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  void Dispose() { DisposeState(); }
  // A flow that waited checks this before it acts: a replaced state lays no tile and passes no turn.
  bool IsCurrent() const;

  // The class name as the log shows it.
  virtual std::string_view Name() const = 0;

  virtual engine::Task<> Start();
  virtual engine::Task<> TileClicked(rules::TileRef tile, bool isDragging);
  virtual bool isZoomPinchEnabled() const { return false; }
  virtual void SetInitialHint(rules::TileRef /*tile*/) {}
  // Whether the power-up can act on this state now; one that cannot is neither paid for nor used.
  virtual bool CanUsePowerup(EPowerup /*powerup*/) const { return false; }
  // Each answers whether the power-up took effect.
  virtual engine::Task<bool> LuckyDrawClicked(bool highCPM);
  virtual engine::Task<bool> ChangeDominoTileClicked();
  virtual engine::Task<bool> ReDrawDominoesClicked(bool highCPM);
  virtual engine::Task<bool> RemoveDomino();
  virtual engine::Task<bool> ShowDominoes(int tilesAmountToShow);
  virtual engine::Task<> PickerUsed(rules::TileRef tile, rules::EDirection dir);
  virtual engine::Task<> BackToBoneyard();
  virtual engine::Task<> GoldenTileDispose();

 protected:
  virtual void DisposeState() {}

  GameplaySystem& Gameplay() const { return gameplaySystem_; }
  // One frame on the match's token: the answer of every event a state does not handle.
  engine::Task<> WaitOneFrame() const;

 private:
  GameplaySystem& gameplaySystem_;
};

}  // namespace match
