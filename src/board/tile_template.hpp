// The templates a tile is made from: a node with the visual half, the touch collider and the tile
// behaviour, at the board's tile scale. The golden tile has a template of its own.
#pragma once

#include <string>

#include "board/tile.hpp"

namespace board {

// What every tile is made with, handed to the tiles controller.
struct TileKit {
  widgets::DominoModel domino;
  engine::Random& random;
  foundation::BoolVariable& hintHighlightEnabled;
};

Tile& MakeTile(engine::Node& parent, const TileKit& kit, std::string name = "tile");
Tile& MakeGoldenTile(engine::Node& parent, const TileKit& kit, std::string name = "golden_tile");

}  // namespace board
