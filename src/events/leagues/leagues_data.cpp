/*
 * Converts the leagues record to and from JSON, dropping entries the game cannot use as it reads.
 * JSON is first parsed into a plain mirror struct, then leagues, penalty steps and warning delays
 * are filtered, and only then is the result assigned.
 */
#include "events/leagues/leagues_data.hpp"

#include <stdexcept>

#include "engine/core/log.hpp"

namespace events {
namespace {

// At ten players or fewer the rank's curve turns over inside the league and leaps to first place.
constexpr int kFewestPlayers = 11;
constexpr int kMostPlayers = 100'000'000;

// Mirrors LeaguesData so that the macro can generate its plain conversion while LeaguesData keeps
// the filtering one. Both are filled by position, so the fields must stay in the same order.
struct RawLeaguesData {
  bool active = false;
  int unlock_level = 0;
  std::vector<int> penalty_notification_delays;
  std::vector<LeagueData> leagues;
  std::vector<LeaguePenalty> penalties;
};
// A key missing from the JSON keeps its default, so a record without leagues parses here and is
// refused later in from_json.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RawLeaguesData, active, unlock_level, penalty_notification_delays,
                                                leagues, penalties)

void KeepPayableRooms(LeagueData& league) {
  std::erase_if(league.rooms, [&league](const LeagueRoomData& room) {
    if (room.cost >= 0) return false;
    engine::log::Warning("Leagues", "A room of league {} with the fee {} was left out", league.id, room.cost);
    return true;
  });
}

std::vector<LeagueData> UsableLeagues(std::vector<LeagueData> leagues) {
  std::vector<LeagueData> kept;
  for (auto& league : leagues) {
    // Rooms are filtered first, so a league whose fees are all negative counts as having no room
    // below.
    KeepPayableRooms(league);
    const char* fault = nullptr;
    if (league.players < kFewestPlayers) {
      fault = "has ten players or fewer";
    } else if (league.players > kMostPlayers) {
      fault = "has more players than a rank can count";
    } else if (league.rooms.empty()) {
      fault = "has no room";
    } else if (!kept.empty() && league.display_level < kept.back().display_level) {
      // League indexes count the available leagues from the first: they must be a prefix.
      fault = "opens below a league before it";
    }
    if (fault) {
      engine::log::Warning("Leagues", "League {} {} and was left out", league.id, fault);
      continue;
    }
    // Only kept leagues set the level to compare with: levels 5, 12, 8, 15 keep 5, 12 and 15.
    kept.push_back(std::move(league));
  }
  return kept;
}

}  // namespace

void to_json(nlohmann::json& json, const LeaguesData& data) {
  json = RawLeaguesData{data.active, data.unlock_level, data.penalty_notification_delays, data.leagues, data.penalties};
}

void from_json(const nlohmann::json& json, LeaguesData& data) {
  auto raw = json.get<RawLeaguesData>();
  auto leagues = UsableLeagues(std::move(raw.leagues));
  // Thrown before `data` is assigned, so the caller's record is left as it was.
  if (leagues.empty()) throw std::invalid_argument("the leagues record has no usable league");
  std::erase_if(raw.penalties, [](const LeaguePenalty& step) {
    if (step.hours >= 0 && step.penalty >= 0) return false;
    engine::log::Warning("Leagues", "The penalty step of {} hours and {} % was left out", step.hours, step.penalty);
    return true;
  });
  std::erase_if(raw.penalty_notification_delays, [](int hours) {
    if (hours >= 0) return false;
    engine::log::Warning("Leagues", "The penalty warning after {} hours was left out", hours);
    return true;
  });
  data = {raw.active, raw.unlock_level, std::move(raw.penalty_notification_delays), std::move(leagues),
          std::move(raw.penalties)};
}

}  // namespace events
