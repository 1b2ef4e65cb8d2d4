// Theme 1 of the tiles and of the table, which ship in the art atlas, and the shadow and lock
// materials that every tile theme shares.
#pragma once

#include <vector>

#include "board/themes.hpp"
#include "board/tile_material.hpp"

namespace board {

std::vector<TilesTheme> BuiltInTilesThemes();
std::vector<HudTheme> BuiltInHudThemes();
TileMaterial TileShadowMaterial();
TileMaterial TileLockedMaterial();

}  // namespace board
