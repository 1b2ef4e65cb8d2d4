/*
 * Names the atlas pictures and settings of the theme that needs no download, and the two materials
 * that lie over or under tiles. HudThemesHandler takes the first table theme as the one it falls
 * back on, so the table list must not be empty.
 */
#include "board/built_in_themes.hpp"

#include "art/sprites.hpp"

namespace board {

std::vector<TilesTheme> BuiltInTilesThemes() {
  return {{.texture = art::board::themes::tile_1_faces,
           .occlusion = art::board::themes::tile_1_occlusion,
           .boneyardLockedTile = art::board::tile_locked}};
}

// No occlusion map is named here; HudThemesHandler::ChangeTable uses the table picture itself when
// a theme's map is not valid.
std::vector<HudTheme> BuiltInHudThemes() {
  namespace theme = art::board::themes::theme_1;
  // Theme 1 is the HUD as it is drawn; the other themes bring their own pictures.
  return {{.Table = theme::table,
           .TableOverlay = theme::table_overlay,
           .HudTop = art::hud::top_bar,
           .HudDown = theme::hud_down,
           .CurrencyButton = art::ui::pill,
           .HomeButton = art::ui::button_round_blue,
           .ProgressBar = theme::progress_bar,
           .RoundBkg = art::hud::round_box,
           .PlayersPanelBkg = theme::players_panel_bkg,
           .TableTiling = {8, 14},
           .TableOcclusion = 0.6f,
           .RoundTextColor = engine::Color::White()}};
}

TileMaterial TileShadowMaterial() { return {.name = "tile_shadow", .mainTexture = art::board::tile_shadow}; }

TileMaterial TileLockedMaterial() { return {.name = "tile_locked", .mainTexture = art::board::tile_locked}; }

}  // namespace board
