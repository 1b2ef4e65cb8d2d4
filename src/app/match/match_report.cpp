/*
 * Turns the running match into a JSON answer that a driver can read and act on. MatchReport
 * collects the state, score and mode, then walks the hands, the boneyard and the table, giving
 * each tile its pips and its rectangle on screen. It also checks that the dominoes in play add up
 * and puts any fault into the answer as text. Nothing here changes the match.
 */
#include "app/match/match_report.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "board/tile.hpp"
#include "board/tiles_controller.hpp"
#include "match/gameplay_settings.hpp"
#include "match/mode.hpp"
#include "match/state.hpp"
#include "opponents/player.hpp"

namespace app {
namespace {

using nlohmann::json;
using rules::EDirection;

// Pixels from the top left, as [x, y, width, height].
json ScreenRect(const engine::Camera& camera, const engine::Bounds& bounds) {
  // The bounds start inverted, so the first projected corner replaces both. All eight corners are
  // needed because under a tilted or perspective camera any of them can be the outermost on
  // screen.
  glm::vec2 low{1e9f}, high{-1e9f};
  // The three bits of the counter pick max or min for x, y and z. Corner 5 is binary 101, which
  // gives max x, min y and max z.
  for (int corner = 0; corner < 8; ++corner) {
    glm::vec3 point{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                    corner & 4 ? bounds.max.z : bounds.min.z};
    glm::vec2 screen = camera.WorldToScreen(point);
    low = glm::min(low, screen);
    high = glm::max(high, screen);
  }
  // The size is rounded from the exact difference, not from the rounded edges. With low 10.4 and
  // high 20.6 the answer is x 10 and width 10, though the far edge alone would round to 21.
  return json::array(
      {std::lround(low.x), std::lround(low.y), std::lround(high.x - low.x), std::lround(high.y - low.y)});
}

// A tile that has no view on the board still gets an entry, with a rectangle of zeros, so a reader
// should test the size before aiming at it.
json TileEntry(const match::GameplaySystem& system, const engine::Camera& camera, const rules::TileRef& tile) {
  json entry = {{"ends", json::array({rules::Pips(tile->leftEnd), rules::Pips(tile->rightEnd)})}};
  auto* view = system.TilesController().TileOf(*tile);
  entry["rect"] = view ? ScreenRect(camera, view->GetBounds()) : json::array({0, 0, 0, 0});
  return entry;
}

json List(const match::GameplaySystem& system, const engine::Camera& camera, const std::vector<rules::TileRef>& tiles) {
  json list = json::array();
  for (const auto& tile : tiles) list.push_back(TileEntry(system, camera, tile));
  return list;
}

// The front tile is tested before the arms, so it is named First even if a path also contains it.
// A tile found on no path gets the same name.
std::string_view ArmOf(const rules::Table& table, const rules::TileRef& tile) {
  if (!table.TilesOnTable().empty() && table.TilesOnTable().front() == tile) return "First";
  for (auto [dir, name] : {std::pair{EDirection::East, "East"},
                           {EDirection::West, "West"},
                           {EDirection::North, "North"},
                           {EDirection::South, "South"}}) {
    const auto& path = table.Path(dir);
    if (std::find(path.begin(), path.end(), tile) != path.end()) return name;
  }
  return "First";
}

json Table(const match::GameplaySystem& system, const engine::Camera& camera) {
  auto& table = system.TilesController().Table();
  json list = json::array();
  for (const auto& tile : table.TilesOnTable()) {
    auto entry = TileEntry(system, camera, tile);
    entry["arm"] = ArmOf(table, tile);
    list.push_back(std::move(entry));
  }
  return list;
}

// The open ends a tile may be laid on now, by name, with the value each needs.
json OpenEnds(const rules::Table& table) {
  // An empty table gives an empty object. East and west are listed from the first tile on, north
  // and south only while the spinner is open.
  json ends = json::object();
  if (table.TilesOnTable().empty()) return ends;
  ends["east"] = rules::Pips(table.End(EDirection::East));
  ends["west"] = rules::Pips(table.End(EDirection::West));
  if (table.IsSpinnerOpen()) {
    ends["north"] = rules::Pips(table.End(EDirection::North));
    ends["south"] = rules::Pips(table.End(EDirection::South));
  }
  return ends;
}

// What is wrong with the round as it stands: every domino of the set once, in a hand, the boneyard
// or on the table, at most one golden tile besides, and a table that holds together. Empty when all
// is well.
std::string Faults(const match::GameplaySystem& system) {
  // Tiles are gathered by address, so the distinct test finds one tile object listed in two
  // places, not two objects with equal pips.
  std::vector<const rules::TileValue*> all;
  int golden = 0;
  auto add = [&all, &golden](const std::vector<rules::TileRef>& tiles) {
    for (const auto& tile : tiles) {
      if (tile->IsGolden()) {
        ++golden;
      } else {
        all.push_back(tile.get());
      }
    }
  };
  add(system.Human().Tiles());
  add(system.Bot().Tiles());
  add(system.Deck().GetTiles());
  auto& table = system.TilesController().Table();
  add(table.TilesOnTable());
  // Between rounds the board is cleared and nothing is in play.
  if (all.empty()) return {};
  // Sorting brings equal addresses together, which is what adjacent_find needs to see a duplicate.
  std::sort(all.begin(), all.end());
  bool distinct = std::adjacent_find(all.begin(), all.end()) == all.end();
  // The checks run from the count to the golden tiles to the table, and only the first fault is
  // reported. 28 is the size of a double-six set; golden tiles were counted apart and do not add
  // to it.
  if (all.size() != 28 || !distinct) return fmt::format("{} tiles in play, all distinct: {}", all.size(), distinct);
  if (golden > 1) return fmt::format("{} golden tiles in play", golden);
  return table.CheckInvariants();
}

}  // namespace

json MatchReport(const match::GameplaySystem& system, const engine::Camera& camera, bool summaryShowing) {
  // Before the players and the state exist there is nothing to read, so the answer is still ok but
  // has a null state and no other keys.
  if (system.Players().empty() || !system.CurrentState()) return {{"ok", true}, {"state", nullptr}};
  const auto& mode = system.Mode();
  const auto& human = system.Human();
  const auto& bot = system.Bot();
  json answer = {{"ok", true},
                 {"state", system.CurrentState()->Name()},
                 {"mode", rules::Name(mode.Mode())},
                 {"round", system.Round()},
                 {"target", mode.CurrentScoreToWin()},
                 {"domino_bonus", system.AddDominoScore()},
                 {"points", json::array({human.Points(), bot.Points()})},
                 {"online", system.IsOnlineMatch()}};
  // A tutorial step holding the tiles until its tap.
  auto* tutorial = system.TutorialController();
  answer["tutorial_waits"] = tutorial && tutorial->InputBlocked();
  // This path returns early, so the answer has no ends and no faults keys; a reader must allow for
  // their absence.
  if (summaryShowing) {
    answer["hands"] = json::array({json::array(), json::array()});
    answer["boneyard"] = json::array();
    answer["table"] = json::array();
    return answer;
  }
  answer["hands"] = json::array({List(system, camera, human.Tiles()), List(system, camera, bot.Tiles())});
  answer["boneyard"] = List(system, camera, system.Deck().GetTiles());
  answer["table"] = Table(system, camera);
  answer["ends"] = OpenEnds(system.TilesController().Table());
  answer["faults"] = Faults(system);
  return answer;
}

}  // namespace app
