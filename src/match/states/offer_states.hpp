// The match states of two in-round offers. OpponentExtraBonesState makes the opponent draw the
// dominoes the player paid for and hands the turn back to the player. BackDominoToBoneyardState
// holds the player's turn while the send-back offer runs, with the hand dimmed and the chosen
// domino glowing out of reach, and sends that domino back once the offer is paid.
#pragma once

#include "match/state.hpp"

namespace match {

class OpponentExtraBonesState : public State {
 public:
  explicit OpponentExtraBonesState(GameplaySystem& gameplaySystem) : State(gameplaySystem) {}
  std::string_view Name() const override { return "OpponentExtraBonesState"; }
  engine::Task<> Start() override;
};

class BackDominoToBoneyardState : public State {
 public:
  explicit BackDominoToBoneyardState(GameplaySystem& gameplaySystem) : State(gameplaySystem) {}
  std::string_view Name() const override { return "BackDominoToBoneyardState"; }
  engine::Task<> Start() override;
  engine::Task<> BackToBoneyard() override;
  // The domino to send back, once the state has started; only it can take the reward.
  const rules::TileRef& Tile() const { return tile_; }
  bool CanSendBack() const { return tile_ && !sending_; }

 protected:
  void DisposeState() override;

 private:
  rules::TileRef tile_;
  bool sending_ = false;
};

}  // namespace match
