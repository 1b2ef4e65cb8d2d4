// What the table asks of the tiles on screen: where a tile is, its highlights and scoring markers.
// The table knows no scene; the board implements this, and a table with no board (the bot's
// simulations, tests) uses the quiet default.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "rules/tile_value.hpp"

namespace rules {

// A placed tile: how it faces, the tile it was laid after (null for the first) and the way the arm grows.
struct TilePlacement {
  const TileValue* tile = nullptr;
  EDirection facing = EDirection::NotSet;
  const TileValue* previous = nullptr;
  EDirection moveDirection = EDirection::NotSet;
};

class TableBoard {
 public:
  virtual ~TableBoard() = default;

  // Pixels from the top left, y down.
  virtual glm::vec2 ScreenPosition(const TileValue&) const { return {}; }
  virtual glm::vec3 AllFivesPointPosition(const TileValue&, EDirection) const { return {}; }
  virtual glm::vec3 Rotation(const TileValue&) const { return {}; }

  virtual void TilePlaced(const TilePlacement&) {}
  virtual void DisableGlows() {}
  // The end tile would not score if the previewed tile went there.
  virtual void MarkNotScoring(const TileValue&) {}
  virtual void SetRemovable(const TileValue&, bool) {}
};

}  // namespace rules
