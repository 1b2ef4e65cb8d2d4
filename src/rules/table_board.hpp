// What the table asks of the tiles on screen: where a tile is, its highlights and scoring markers.
// The table knows no scene; the board implements this, and a table with no board (the bot's
// simulations, tests) uses the quiet default.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "rules/table_helper.hpp"
#include "rules/tile_value.hpp"

namespace rules {

// A placed tile: how it faces, the tile it was laid after (null for the first) and the way the arm grows.
struct TilePlacement {
  const TileValue* tile = nullptr;
  EDirection facing = EDirection::NotSet;
  const TileValue* previous = nullptr;
  EDirection moveDirection = EDirection::NotSet;
  // Where the tile lies on the table and how it turns there.
  TilePositionOnTable layout;
};

class TableBoard {
 public:
  static constexpr float kRelaySeconds = 0.2f;
  static constexpr int kRelayShadowDelayMs = 250;
  // While a tile is dragged the board asks `Table::ClosestMatchGlows` this often, this many times at most.
  static constexpr float kClosestMatchPeriodSeconds = 0.2f;
  static constexpr int kClosestMatchEvaluations = 1000;

  virtual ~TableBoard() = default;

  // Pixels from the top left, y down.
  virtual glm::vec2 ScreenPosition(const TileValue&) const { return {}; }
  virtual glm::vec3 AllFivesPointPosition(const TileValue&, EDirection) const { return {}; }
  virtual glm::vec3 Rotation(const TileValue&) const { return {}; }

  virtual void TilePlaced(const TilePlacement&) {}
  // A tile already on the table was laid out again to make room; the board moves and turns it there
  // over `kRelaySeconds` (turning is skipped when `TableHelper::KeepsRotationWhenRelaid` says so)
  // and shows its shadow `kRelayShadowDelayMs` later.
  virtual void TileRelaid(const TileValue&, const TilePositionOnTable&, int /*tryIndex*/) {}
  virtual void DisableGlows() {}
  // The end tile would not score if the previewed tile went there.
  virtual void MarkNotScoring(const TileValue&) {}
  virtual void SetRemovable(const TileValue&, bool) {}
};

}  // namespace rules
