/*
 * Gives each stored value of the profile its key and the value that a fresh profile starts from.
 */
#include "profile/profile_variables.hpp"

namespace profile {
namespace {
// Both parts of the identity take the same text.
foundation::StoredVariable::Identity Stored(std::string key) { return {key, key}; }
constexpr int kLastGames = 10;
}  // namespace

// -1 is used because 0 already stands for a loss and 1 for a win.
std::vector<int> EmptyLastGames() { return std::vector<int>(kLastGames, -1); }

// The level starts at 1, not 0. The name starts as none, which ProfileHandler::Name turns into an
// empty string.
ProfileVariables::ProfileVariables(foundation::VariableRegistry& registry)
    : allFivesLastGames(registry, Stored("all_fives_last_games"), EmptyLastGames()),
      drawLastGames(registry, Stored("draw_last_games"), EmptyLastGames()),
      blockLastGames(registry, Stored("block_last_games"), EmptyLastGames()),
      roundsPlayed(registry, Stored("rounds_played"), 0),
      roundsWon(registry, Stored("rounds_won"), 0),
      roundsStarted(registry, Stored("rounds_started"), 0),
      gamesWon(registry, Stored("games_won"), 0),
      gamesPlayed(registry, Stored("games_played"), 0),
      globalRoundsPlayed(registry, Stored("global_rounds_played"), 0),
      playerName(registry, Stored("player_name"), std::nullopt),
      expTotal(registry, Stored("exp_total"), 0),
      achievedLevel(registry, Stored("achieved_level"), 1),
      lastGainedXp(registry, Stored("last_gained_xp"), platform::CalendarTime{}) {}

}  // namespace profile
