// The leagues as the remote record describes them: the switch, the unlock level, the leagues from the
// lowest with their rooms, the steps by which idle hours worsen the rank, and the hours after leaving
// the app at which a warning of the penalty may fire. An empty remote text keeps the current record.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/remote/configurable.hpp"
#include "match/mode.hpp"

namespace events {

using match::LeagueRoomData;

struct LeagueData {
  int id = 0;
  // The league's colours as the record gives them; the game's own look per league stands beside it.
  std::string color;
  std::string color_title;
  // The rank lies in 1..players.
  int players = 0;
  // The player level from which the league is available.
  int display_level = 0;
  std::vector<LeagueRoomData> rooms;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LeagueData, id, color, color_title, players, display_level, rooms)

// Once the player has been idle at least `hours` whole hours, `penalty` per cent is added to the rank.
struct LeaguePenalty {
  int hours = 0;
  int penalty = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LeaguePenalty, hours, penalty)

struct LeaguesData {
  bool active = false;
  int unlock_level = 0;
  std::vector<int> penalty_notification_delays;
  std::vector<LeagueData> leagues;
  std::vector<LeaguePenalty> penalties;
};
void to_json(nlohmann::json& json, const LeaguesData& data);
// Reads the record and leaves out, with a log line each, what the rank and the rooms cannot stand
// on: a league with fewer than ten players or more than a hundred million, a room with a negative fee, a league left
// with no room, a league listed below the level of one before it, a negative penalty step or warning delay. A record
// with no league left throws, so that the record held until then stays.
void from_json(const nlohmann::json& json, LeaguesData& data);

using LeaguesDataVariable_Configurable = foundation::KeptRecordConfigurable<LeaguesData>;

}  // namespace events
