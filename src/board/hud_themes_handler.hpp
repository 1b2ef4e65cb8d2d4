// The chosen table theme: the table surface's material, the eight HUD pictures and the colour of
// the round text. Each answer first makes sure the current theme is in memory; a theme that cannot
// be had or is malformed answers with theme 1 and is not kept. It is tried again when it is chosen
// again or after `AskAgain`, which a match calls as it starts; the answers between do not ask, so a
// server that times out costs one wait per match, not one per picture.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "board/themes.hpp"
#include "board/tile_material.hpp"
#include "foundation/variables/serializers.hpp"

namespace board {

enum class EHudElement {
  TableOverlay = 0,
  HudTop = 1,
  HudDown = 2,
  CurrencyButton = 3,
  HomeButton = 4,
  ProgressBar = 5,
  RoundBkg = 6,
  PlayersPanelBkg = 7
};
enum class EHudTextElement { RoundText = 0 };

class HudThemesHandler : public engine::Trackable {
 public:
  HudThemesHandler(foundation::IntVariable& currentThemeId, std::vector<HudTheme> themes, ThemeSource& source);

  static std::string AssetName(int index) { return "theme_" + std::to_string(index + 1); }

  // The table-theme collection selected an item: "word_N" chooses theme N.
  engine::Task<> UnlockedItemsSetChanged(std::string selectedItem);
  // An empty key means the current theme.
  engine::Task<> CheckIfAssetsDownloaded(std::string themeKey = {});
  // None for a picture the theme leaves empty; the caller then hides its image.
  engine::Task<std::optional<engine::SpriteFrame>> GetHudElement(EHudElement element);
  engine::Task<engine::Color> GetHudTextColor(EHudTextElement element);
  engine::Task<> ChangeTable();
  // Themes that could not be had are asked for again by the next answer.
  void AskAgain() { failed_.clear(); }

  const HudTheme& CurrentTheme() const;
  const TileMaterial& TableMaterial() const { return tableMaterial_; }
  bool Holds(const std::string& assetName) const { return downloadedThemes_.contains(assetName); }

 private:
  // Whether the current theme is in memory after trying to load it; logs `failure` when it is not.
  engine::Task<bool> EnsureCurrent(const char* failure);
  engine::Task<> Load(std::string themeKey);

  foundation::IntVariable& currentThemeId_;
  std::vector<HudTheme> themes_;
  ThemeSource& source_;
  TileMaterial tableMaterial_;
  std::map<std::string, HudTheme> downloadedThemes_;
  std::set<std::string> failed_;
};

// The picture of a HUD element in a theme; an empty frame for a value outside the list.
engine::SpriteFrame HudPicture(const HudTheme& theme, EHudElement element);

}  // namespace board

namespace board {

// The table picture at the size that repeats it the theme's number of times over a surface, for an
// image in tiled mode (`tableMaterial.mainTextureScale` holds the repetitions).
engine::SpriteFrame TiledTableFrame(const TileMaterial& tableMaterial, glm::vec2 surfaceSize);

}  // namespace board
