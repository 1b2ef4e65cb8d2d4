// What the board asks of a seat of the match: whose it is and which tiles it holds. The seats
// themselves (the human and the bot) live above the board.
#pragma once

#include <vector>

#include "rules/tile_value.hpp"

namespace board {

class Seat {
 public:
  virtual ~Seat() = default;
  virtual int Id() const = 0;
  virtual bool IsBotPlayer() const = 0;
  virtual const std::vector<rules::TileRef>& Tiles() const = 0;
  // Takes the tile out of the hand if it is there and lays the hand out again.
  virtual void RemoveTileFromHand(const rules::TileRef& tile) = 0;
  // Empties the hand; its tiles shrink away on screen.
  virtual void ClearHand() = 0;
};

}  // namespace board
