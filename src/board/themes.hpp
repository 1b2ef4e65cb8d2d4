// The looks a player chooses in the collections: a tile theme (the dominoes' faces) and a table
// theme (the felt and eight HUD pictures). Theme 1 of each ships in the art atlas; the others are
// downloadable assets that a `ThemeSource` fetches and decodes.
#pragma once

#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/texture_store.hpp"
#include "engine/scene/math.hpp"
#include "engine/task/task.hpp"

namespace board {

struct TilesThemeData {
  engine::SpriteFrame Texture;
  engine::SpriteFrame HeightMap;
  engine::SpriteFrame Occlusion;
  engine::SpriteFrame BoneyardLocked;
  engine::Color Faded;
};

struct TilesTheme {
  // The seven pip faces in 2 columns by 4 rows, 0 and 1 in the top row, 6 alone in the last.
  engine::SpriteFrame texture;
  engine::SpriteFrame heightMap;  // carried with the theme; nothing draws with it
  engine::SpriteFrame occlusion;
  engine::SpriteFrame boneyardLockedTile;
  engine::Color faded{0.7f, 0.7f, 0.7f, 1};

  TilesThemeData GetTileData() const { return {texture, heightMap, occlusion, boneyardLockedTile, faded}; }
};

struct HudTheme {
  engine::SpriteFrame Table;
  engine::SpriteFrame TableOverlay;
  engine::SpriteFrame HudTop;
  engine::SpriteFrame HudDown;
  engine::SpriteFrame CurrencyButton;
  engine::SpriteFrame HomeButton;
  engine::SpriteFrame ProgressBar;
  engine::SpriteFrame RoundBkg;
  engine::SpriteFrame PlayersPanelBkg;
  glm::vec2 TableTiling{20, 20};
  float TableOcclusion = 1;
  engine::SpriteFrame TableOcclusionMap;  // when empty the table texture serves
  engine::Color RoundTextColor{0, 0, 0, 0};
};

// Where downloadable themes come from. Nothing is answered for a theme that cannot be had or whose
// asset is malformed; the reason is logged.
class ThemeSource {
 public:
  virtual ~ThemeSource() = default;
  virtual engine::Task<std::optional<TilesTheme>> LoadTilesTheme(std::string assetName) = 0;
  virtual engine::Task<std::optional<HudTheme>> LoadHudTheme(std::string assetName) = 0;
};

// The pictures of the collections' items: one domino cut from a tile theme's faces (the left
// column's second and third rows, the faces 2 and 4, one above the other), and a square of a table
// theme's surface.
engine::SpriteFrame TileThemePicture(const engine::SpriteFrame& faces);
engine::SpriteFrame TableThemePicture(const engine::SpriteFrame& table);

// The number of a collection item id, "word_N"; none when the second piece is missing or is no number
// from 1 up.
std::optional<int> ThemeNumber(const std::string& itemId);

}  // namespace board
