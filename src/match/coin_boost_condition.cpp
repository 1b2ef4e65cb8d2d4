/*
 * Looks the controller up through its handle on each call, then tests its state's type.
 */
#include "match/coin_boost_condition.hpp"

#include "match/gameplay_system.hpp"
#include "match/states/player_turn_state.hpp"

namespace match {

bool Condition_CoinBoostInteractive::IsValid() const {
  const auto* controller = controller_.Get();
  return controller && controller->Is<PlayerTurnState>();
}

}  // namespace match
