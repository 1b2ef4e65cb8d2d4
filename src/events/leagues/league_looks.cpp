/*
 * Keeps one constant table of looks, built at the first call and shared by every later one, and
 * reads single entries from it by a clamped index.
 */
#include "events/leagues/league_looks.hpp"

#include <algorithm>

#include "art/sprites.hpp"

namespace events {

const std::vector<LeaguesRoomData>& LeagueLooks() {
  using namespace art::leagues;
  // The higher the league, the richer its page.
  static const std::vector<LeaguesRoomData> looks = {
      {"1", "league_name_1", &badge_1, &top_bar_1, &frame_1, &room_selected_1, &room_1, &emblem_1, false, false, false},
      {"2", "league_name_2", &badge_2, &top_bar_2, &frame_2, &room_selected_2, &room_2, &emblem_2, false, false, true},
      {"3", "league_name_3", &badge_3, &top_bar_3, &frame_3, &room_selected_3, &room_3, &emblem_3, true, false, true},
      {"4", "league_name_4", &badge_4, &top_bar_4, &frame_4, &room_selected_4, &room_4, &emblem_4, true, true, false},
      {"5", "league_name_5", &badge_5, &top_bar_5, &frame_5, &room_selected_5, &room_5, &emblem_5, true, true, true},
  };
  // The table is static, so references to it and its entries stay valid after the call.
  return looks;
}

const LeaguesRoomData& LeagueLook(int index) {
  const auto& looks = LeagueLooks();
  // Index 7 gives the fifth entry and -1 the first.
  return looks[std::clamp(index, 0, static_cast<int>(looks.size()) - 1)];
}

}  // namespace events
