// The small records the table hands out: candidate ends, the end tiles a value matches, and the
// scoring preview of an end.
#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "rules/tile_value.hpp"

namespace rules {

// One end a dragged tile could go to; the list of them feeds the direction picker.
struct MatchData {
  TileRef Tile;
  EDirection Direction = EDirection::NotSet;
};

// The end tiles whose open value equals one value of a tile.
struct MatchingTiles {
  TileRef East, West, North, South;

  std::vector<TileRef> GetMatchingTiles() const;
};

struct AllFivesPoints {
  glm::vec3 Position{};
  int Points = 0;
  EDirection Direction = EDirection::NotSet;
  glm::vec3 TileRotation{};
};

}  // namespace rules
