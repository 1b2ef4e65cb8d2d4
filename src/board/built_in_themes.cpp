#include "board/built_in_themes.hpp"

#include "art/sprites.hpp"

namespace board {

std::vector<TilesTheme> BuiltInTilesThemes() {
  return {{.texture = art::board::themes::tile_1_faces,
           .occlusion = art::board::themes::tile_1_occlusion,
           .boneyardLockedTile = art::board::tile_locked}};
}

std::vector<HudTheme> BuiltInHudThemes() {
  namespace hud = art::board::themes::theme_1;
  return {{.Table = hud::table,
           .TableOverlay = hud::table_overlay,
           .HudTop = hud::hud_top,
           .HudDown = hud::hud_down,
           .CurrencyButton = hud::currency_button,
           .HomeButton = hud::home_button,
           .ProgressBar = hud::progress_bar,
           .RoundBkg = hud::round_bkg,
           .PlayersPanelBkg = hud::players_panel_bkg,
           .TableTiling = {8, 14},
           .TableOcclusion = 0.6f,
           .RoundTextColor = engine::Color::White()}};
}

TileMaterial TileShadowMaterial() { return {.name = "tile_shadow", .mainTexture = art::board::tile_shadow}; }

TileMaterial TileLockedMaterial() { return {.name = "tile_locked", .mainTexture = art::board::tile_locked}; }

}  // namespace board
