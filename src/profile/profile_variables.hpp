// The stored values of the player's profile: match statistics, the last results per mode, the
// name, and the experience with its level.
#pragma once

#include "foundation/variables/collection_serializers.hpp"
#include "foundation/variables/serializers.hpp"

namespace profile {

struct ProfileVariables {
  explicit ProfileVariables(foundation::VariableRegistry& registry);

  foundation::IntArrayVariable allFivesLastGames;
  foundation::IntArrayVariable drawLastGames;
  foundation::IntArrayVariable blockLastGames;
  foundation::IntVariable roundsPlayed;
  foundation::IntVariable roundsWon;
  foundation::IntVariable roundsStarted;
  foundation::IntVariable gamesWon;
  foundation::IntVariable gamesPlayed;
  foundation::IntVariable globalRoundsPlayed;
  foundation::StringVariable playerName;
  foundation::IntVariable expTotal;
  foundation::IntVariable achievedLevel;
  foundation::DateTimeVariable lastGainedXp;
};

// A last-games array as a fresh profile has it: ten empty slots.
std::vector<int> EmptyLastGames();

}  // namespace profile
