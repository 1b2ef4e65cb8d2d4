// One end that the direction picker offers for a tile: where its marker goes, how the end tile
// turns, and which half of the end tile lights up.
#pragma once

#include <glm/vec3.hpp>

#include "rules/tile_value.hpp"

namespace board {

struct TilePicker {
  rules::TileRef matchingTile;  // the tile being placed
  rules::TileRef tableTile;     // the end tile it would touch
  rules::EDirection direction = rules::EDirection::NotSet;
  glm::vec3 position{0};
  glm::vec3 matchRotation{0};
  bool showDefault = false;
  bool isClosest = false;
  bool isAllFives = false;
  bool isLeftMatchingSuite = false;
  bool isRightMatchingSuite = false;
};

}  // namespace board
