// Downloadable themes as the asset delivery hands them: a folder per theme holding a theme.json and
// its PNG pictures, which are decoded onto a texture page of their own. A theme with a missing file,
// an unreadable picture, a face atlas of the wrong shape or bad JSON is refused as a whole.
//
// A tile theme "tile_N" holds faces.png (twice as high as wide), occlusion.png, locked.png and a
// theme.json with an optional "faded" colour [r, g, b, a]. A table theme "theme_N" holds table.png,
// the eight HUD pictures by their snake-case names (a missing one leaves that piece hidden), an
// optional table_occlusion.png, and a theme.json with optional "tiling" [x, y], "occlusion" and
// "round_text_color" [r, g, b, a], and "slices" {picture: [left, bottom, right, top]}.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/themes.hpp"
#include "foundation/services/asset_delivery.hpp"

namespace board {

class AssetThemeSource : public ThemeSource {
 public:
  AssetThemeSource(foundation::AssetDelivery& delivery, engine::TextureStore& textures)
      : delivery_(delivery), textures_(textures) {}

  engine::Task<std::optional<TilesTheme>> LoadTilesTheme(std::string assetName) override;
  engine::Task<std::optional<HudTheme>> LoadHudTheme(std::string assetName) override;

 private:
  // The bytes of one file of a theme, or none.
  engine::Task<std::optional<std::vector<uint8_t>>> Fetch(std::string assetName, std::string file);

  foundation::AssetDelivery& delivery_;
  engine::TextureStore& textures_;
};

}  // namespace board
