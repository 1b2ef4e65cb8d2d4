// The vocabulary of rewards: the names the game credits, the flight and picture of each, and the
// stock a power-up name fills.
#pragma once

#include <optional>
#include <string_view>

#include "profile/flying_reward_controller.hpp"
#include "profile/inventory.hpp"

namespace profile {

// The flight of a reward name; none for a name the game does not credit.
std::optional<RewardFlight> FlightOf(std::string_view rewardName);
// The stock a power-up or spin name credits; none for coins, experience and unknown names.
std::optional<Stock> StockOf(std::string_view rewardName);
// The index of a name's picture: the short names and the resources' own names; 0 (coins) otherwise.
int RewardIconIndex(std::string_view rewardName);

}  // namespace profile
