// After every tile laid on the table: its animation, the All Fives and golden points, and the turn
// handed on (the same player again after the golden tile).
#pragma once

#include "match/state.hpp"

namespace match {

class TileAddedToTableState : public State {
 public:
  TileAddedToTableState(GameplaySystem& gameplaySystem, rules::TileRef tile);
  std::string_view Name() const override { return "TileAddedToTableState"; }
  engine::Task<> Start() override;

 private:
  engine::Task<> Animate(opponents::Player& player, engine::CancellationToken token);
  engine::Task<> Score(opponents::Player& player);
  int PointsOfPlacement() const;

  rules::TileRef tile_;
};

}  // namespace match
