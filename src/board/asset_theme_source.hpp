// Downloadable themes as the asset delivery hands them: a folder per theme holding a theme.json and
// its PNG pictures, which are decoded onto texture pages that the themes share. A theme is loaded once:
// who asks while it loads awaits the same load, and who asks later gets it as loaded. A theme with a
// missing file, an unreadable picture, a face atlas of the wrong shape or bad JSON is refused as a
// whole, and is asked for again next time.
//
// A tile theme "tile_N" holds faces.png (twice as high as wide), occlusion.png, locked.png and a
// theme.json with an optional "faded" colour [r, g, b, a]. A table theme "theme_N" holds table.png,
// the eight HUD pictures by their snake-case names (a missing one leaves that piece hidden), an
// optional table_occlusion.png, and a theme.json with optional "tiling" [x, y], "occlusion" and
// "round_text_color" [r, g, b, a], and "slices" {picture: [left, bottom, right, top]}.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "board/theme_pages.hpp"
#include "board/themes.hpp"
#include "foundation/bus/load_once.hpp"
#include "foundation/services/asset_delivery.hpp"

namespace board {

class AssetThemeSource : public ThemeSource {
 public:
  AssetThemeSource(foundation::AssetDelivery& delivery, engine::TextureStore& textures)
      : delivery_(delivery), pages_(textures) {}

  engine::Task<std::optional<TilesTheme>> LoadTilesTheme(std::string assetName) override;
  engine::Task<std::optional<HudTheme>> LoadHudTheme(std::string assetName) override;
  // The collections' pictures of a theme (`TileThemePicture`, `TableThemePicture`). Cut from the theme
  // when it is loaded; otherwise only the cut is laid on a page, so the collections do not keep
  // every theme whole. None when the theme cannot be had.
  engine::Task<std::optional<engine::SpriteFrame>> LoadTilesPicture(std::string assetName);
  engine::Task<std::optional<engine::SpriteFrame>> LoadTablePicture(std::string assetName);

 private:
  // A theme's pictures by file and its settings.
  struct Decoded;
  // The bytes of one file of a theme, or none.
  engine::Task<std::optional<std::vector<uint8_t>>> Fetch(std::string assetName, std::string file);
  // A theme's pictures and settings, checked; a refused theme is logged and its downloads forgotten.
  engine::Task<std::optional<Decoded>> DecodeTiles(std::string assetName);
  engine::Task<std::optional<Decoded>> DecodeHud(std::string assetName);
  void RefuseTiles(const std::string& assetName, std::string_view why);
  void RefuseHud(const std::string& assetName, std::string_view why);
  engine::Task<std::optional<TilesTheme>> ReadTilesTheme(std::string assetName);
  engine::Task<std::optional<HudTheme>> ReadHudTheme(std::string assetName);
  engine::Task<std::optional<engine::SpriteFrame>> CutTilesPicture(std::string assetName);
  engine::Task<std::optional<engine::SpriteFrame>> CutTablePicture(std::string assetName);
  // `cut` of the whole picture, laid on a page alone.
  std::optional<engine::SpriteFrame> PackCut(const engine::DecodedPicture& picture,
                                             engine::SpriteFrame (*cut)(const engine::SpriteFrame&));

  foundation::AssetDelivery& delivery_;
  ThemePages pages_;
  foundation::LoadOnce<TilesTheme> tiles_;
  foundation::LoadOnce<HudTheme> huds_;
  foundation::LoadOnce<engine::SpriteFrame> pictures_;
};

}  // namespace board
