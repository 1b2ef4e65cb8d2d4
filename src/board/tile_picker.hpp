// One end that the direction picker offers for a tile: where its marker goes, how the end tile
// turns, and which half of the end tile lights up.
#pragma once

#include <glm/vec3.hpp>

#include "rules/tile_value.hpp"

namespace board {

struct TilePicker {
  glm::vec3 Position{};  // world position of the end's last tile
  bool IsClosest = false;
  bool IsAllFives = false;
  bool ShowDefault = false;  // a tap's picker: its markers are buttons
  rules::EDirection Direction = rules::EDirection::NotSet;
  rules::TileRef MatchingTile;  // the tile being placed
  rules::TileRef TableTile;     // the end's last tile
  bool IsLeftMatchingSuite = false;
  bool IsRightMatchingSuite = false;
  glm::vec3 MatchRotation{};  // world Euler angles of the end's last tile
};

}  // namespace board
