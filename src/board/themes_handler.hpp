// Turns the chosen tile theme into the seven per-value face materials and their faded twins that
// every tile wears, and keeps the themes loaded so far. A theme that has not arrived, cannot be
// had or is malformed shows theme 1 and is not kept, so a later request tries it again.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "board/themes.hpp"
#include "board/tile_material.hpp"
#include "foundation/variables/serializers.hpp"

namespace board {

class ThemesHandler : public engine::Trackable {
 public:
  // `themes` are the built-in themes, theme 1 first; the materials are the bases that faces copy.
  struct Setup {
    foundation::IntVariable& currentThemeId;
    foundation::IntVariable& currentPreviewId;
    std::vector<TilesTheme> themes;
    ThemeSource& source;
    TileMaterial shadowMaterial;
    TileMaterial lockedMaterial;
  };
  explicit ThemesHandler(Setup setup);

  static std::string AssetName(int index) { return "tile_" + std::to_string(index + 1); }

  // The tiles collection selected an item: "word_N" chooses theme N.
  engine::Task<> UnlockedItemsSetChanged(std::string selectedItem);
  engine::Task<> CheckIfCurrentThemeDownloadedDownloaded(int index);
  TilesThemeData GetCurrentThemeData() const;
  engine::Task<> SetThemeTextures();
  engine::Task<> CreateThemeMaterials();
  engine::Task<MaterialList> CreatePreviewMaterials();
  // Seven copies of `materialToUse`, each framing the face of its pip value.
  static MaterialList CreateMaterialsList(const TileMaterial& materialToUse);

  const MaterialList& Materials() const { return materials_; }
  const MaterialList& MaterialsFaded() const { return materialsFaded_; }
  const TileMaterial& ShadowMaterial() const { return shadowMaterial_; }
  const TileMaterial& LockedMaterial() const { return lockedMaterial_; }
  bool Holds(const std::string& assetName) const { return downloadedTiles_.contains(assetName); }

 private:
  TilesThemeData DataOf(int index) const;
  void ApplyTextures(const TilesThemeData& data);
  void RebuildLists();

  foundation::IntVariable& currentThemeId_;
  foundation::IntVariable& currentPreviewId_;
  std::vector<TilesTheme> themes_;
  ThemeSource& source_;
  TileMaterial material_;
  TileMaterial materialPreview_;
  TileMaterial materialFaded_;
  TileMaterial shadowMaterial_;
  TileMaterial lockedMaterial_;
  MaterialList materials_;
  MaterialList materialsFaded_;
  std::map<std::string, TilesTheme> downloadedTiles_;
};

}  // namespace board
