/*
 * Ties each of the leagues' values to its key in the variable registry and gives the plain ones
 * their first value; the remote record is tied to the remote configuration as well.
 */
#include "events/leagues/leagues_variables.hpp"

namespace events {
namespace {
// One text fills both fields of the identity, so a key is written just once.
foundation::StoredVariable::Identity Stored(const char* key) { return {key, key}; }
}  // namespace

LeaguesVariables::LeaguesVariables(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote)
    : config(registry, remote, Stored("leagues_data")),
      playingLeagueId(registry, Stored("leagues_playing_league"), 0),
      playingLeagueRoomId(registry, Stored("leagues_playing_room"), 0),
      newLeaguePlayed(registry, Stored("leagues_new_league_played"), false),
      unlockedLeagueId(registry, Stored("leagues_unlocked_league"), 0),
      leaguesMainTutorial(registry, Stored("leagues_main_tutorial"), false),
      leaguesTutorialCompleted(registry, Stored("leagues_tutorial_completed"), false),
      selectedMode(registry, Stored("leagues_selected_mode"), 0),
      showIndicator(registry, Stored("leagues_indicator"), false) {}

}  // namespace events
