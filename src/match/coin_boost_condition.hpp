// The condition for what may act only while the player has the turn (a coin boost): it holds while
// the match controller's current state is the player's turn, or a state made from it, and never
// outside a match or while the controller has no state. It reads the controller when asked.
#pragma once

#include "engine/core/handle.hpp"
#include "foundation/events/conditions.hpp"

namespace match {

class GameplaySystem;

class Condition_CoinBoostInteractive : public foundation::ConditionWithNotification {
 public:
  // The app's one controller; none, or one that has gone, makes the condition false.
  explicit Condition_CoinBoostInteractive(GameplaySystem* controller) : controller_(controller) {}
  bool IsValid() const override;

 private:
  engine::Handle<GameplaySystem> controller_;
};

}  // namespace match
