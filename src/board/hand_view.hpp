// What a seat asks of its hand on screen. The seat owns the ordered list of its tiles; a hand view
// only lays out, dims, marks and moves the views of the values it is given. A seat without a view
// (a headless run) plays the same game.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/task/cancellation.hpp"
#include "engine/task/task.hpp"
#include "rules/tile_value.hpp"

namespace board {

class HandView {
 public:
  virtual ~HandView() = default;

  // Lays out the row of `tiles` in that order; the first tile starts after `delay` seconds.
  virtual void SortTilesInHand(const std::vector<rules::TileRef>& tiles, float delay, bool instant) = 0;
  // Flies `flying`, just added at the end of `tiles`, into the row. The bot's tiles stay face down
  // and only the human's become draggable when `enableInput` is set.
  virtual engine::Task<> FlyAndSortTilesInHand(std::vector<rules::TileRef> tiles, std::vector<rules::TileRef> flying,
                                               float totalTime, bool isBotPlayer, engine::CancellationToken token,
                                               float delay, bool enableInput) = 0;
  // A value without a view on screen is passed over.
  virtual void SetDimmed(const rules::TileValue& tile, bool dimmed) = 0;
  virtual void ShowHint(const rules::TileValue& tile) = 0;
  // Lets go of any of these tiles that is being dragged, back to its place in the row.
  virtual void DropTiles(const std::vector<rules::TileRef>& tiles) = 0;
  // Stops both tiles' tweens where they are, without completing them, and exchanges their positions.
  virtual void SwapTilePlaces(const rules::TileValue& first, const rules::TileValue& second) = 0;
  // Flies a tile that has just left the hand back to the boneyard panel at `targetPos` (world).
  virtual engine::Task<> FlyTileToBoneyard(rules::TileRef tile, glm::vec3 targetPos, engine::CancellationToken token,
                                           float time, float delay) = 0;
  // Sends a tile that has just left the hand back to the boneyard panel; completes while it is still
  // on its way, so that several flights overlap.
  virtual engine::Task<> ReturnTileToBoneyard(rules::TileRef tile, glm::vec3 targetPos, engine::CancellationToken token,
                                              float time, float delay) = 0;
  // Turns a tile face up for a while and back.
  virtual engine::Task<> RevealTile(rules::TileRef tile, engine::CancellationToken token, float time, float delay) = 0;
  virtual void SetDraggable(const std::vector<rules::TileRef>& tiles, bool isDraggable) = 0;
  // The round is over: the tiles shrink away and their views go.
  virtual void ClearHand(const std::vector<rules::TileRef>& tiles) = 0;
  // A short hop of the tile in the hand.
  virtual void Shake(const rules::TileValue& tile, float delay) = 0;
};

}  // namespace board
