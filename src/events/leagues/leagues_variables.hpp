// What the leagues keep: the remote record, the league and room of the league match being played,
// the news of a new league, the two tutorial flags and the mode chosen on the leagues screen. Made
// with the other stored values, so that the saved progress loads them.
#pragma once

#include "events/leagues/leagues_data.hpp"
#include "foundation/variables/serializers.hpp"

namespace events {

struct LeaguesVariables {
  LeaguesVariables(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote);

  LeaguesDataVariable_Configurable config;
  foundation::IntVariable playingLeagueId;
  foundation::IntVariable playingLeagueRoomId;
  // Kept only while the current league stays the one last seen at start-up.
  foundation::BoolVariable newLeaguePlayed;
  foundation::IntVariable unlockedLeagueId;
  // The home tutorial has shown: from then on the leagues count as unlocked.
  foundation::BoolVariable leaguesMainTutorial;
  // The leagues screen's own tutorial has been followed.
  foundation::BoolVariable leaguesTutorialCompleted;
  // The mode button chosen on the leagues screen; the buttons run opposite to the mode list.
  foundation::IntVariable selectedMode;
  // News of the leagues for the events tile and the summary, lit when a league is announced.
  foundation::BoolVariable showIndicator;
};

}  // namespace events
