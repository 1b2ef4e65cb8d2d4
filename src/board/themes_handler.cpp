/*
 * Keeps the tile materials in step with the chosen theme. A theme index leads to an asset name,
 * which is looked up among the downloaded themes and fetched from the source when absent; DataOf
 * answers with theme 1 for one not held. Textures go into the base materials first and the
 * per-face lists are copied from those, so lists must be rebuilt after each change of texture.
 */
#include "board/themes_handler.hpp"

#include <array>

#include "engine/core/log.hpp"

namespace board {
namespace {

// Each face is one cell of the 2 × 4 atlas.
constexpr glm::vec2 kCell{0.5f, 0.25f};
constexpr std::array<glm::vec2, 7> kFaceOffsets{
    {{0, 0.75f}, {0.5f, 0.75f}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0.25f}, {0.5f, 0.25f}, {0, 0}}};

TileMaterial Base(std::string name) {
  TileMaterial material;
  material.name = std::move(name);
  material.mainTextureScale = kCell;
  return material;
}

}  // namespace

ThemesHandler::ThemesHandler(Setup setup)
    : currentThemeId_(setup.currentThemeId),
      currentPreviewId_(setup.currentPreviewId),
      themes_(std::move(setup.themes)),
      source_(setup.source),
      material_(Base("tile")),
      materialPreview_(Base("tile_preview")),
      materialFaded_(Base("tile_faded")),
      shadowMaterial_(std::move(setup.shadowMaterial)),
      lockedMaterial_(std::move(setup.lockedMaterial)) {
  // Theme 1 is entered as already downloaded, so index 0 is not fetched. The list of themes must
  // not be empty.
  downloadedTiles_.emplace(AssetName(0), themes_.at(0));
  ApplyTextures(themes_.front().GetTileData());
  RebuildLists();
}

engine::Task<> ThemesHandler::UnlockedItemsSetChanged(std::string selectedItem) {
  const auto number = ThemeNumber(selectedItem);
  if (!number) {
    engine::log::Error("Core", "The tile theme item '{}' names no theme number.", selectedItem);
    co_return;
  }
  // Ids count from 1 and indices from 0, so tile_3 stores 2. The index is set before the download,
  // and theme 1 stands in until that ends.
  currentThemeId_.SetValue(*number - 1);
  engine::log::Info("Core", "Downloading tile: tile_{}", *number);
  co_await CheckIfCurrentThemeDownloadedDownloaded(currentThemeId_.Value());
}

engine::Task<> ThemesHandler::CheckIfCurrentThemeDownloadedDownloaded(int index) {
  const std::string name = AssetName(index);
  if (downloadedTiles_.contains(name)) co_return;
  auto theme = co_await source_.LoadTilesTheme(name);
  if (!theme) {
    engine::log::Warning("Core", "The tile theme {} is not to be had; theme 1 shows.", name);
    co_return;
  }
  // If two loads of one theme overlap, emplace keeps the first result. A failed load stores
  // nothing, so the next call asks the source again.
  downloadedTiles_.emplace(name, *theme);
}

TilesThemeData ThemesHandler::DataOf(int index) const {
  const auto found = downloadedTiles_.find(AssetName(index));
  return found != downloadedTiles_.end() ? found->second.GetTileData() : themes_.front().GetTileData();
}

TilesThemeData ThemesHandler::GetCurrentThemeData() const { return DataOf(currentThemeId_.Value()); }

void ThemesHandler::ApplyTextures(const TilesThemeData& data) {
  for (auto* material : {&material_, &materialFaded_}) {
    material->mainTexture = data.Texture;
    material->occlusionMap = data.Occlusion;
  }
  lockedMaterial_.mainTexture = data.BoneyardLocked;
  materialFaded_.color = data.Faded;
}

engine::Task<> ThemesHandler::SetThemeTextures() {
  // What shows until the theme arrives: the theme itself when held, else theme 1.
  ApplyTextures(GetCurrentThemeData());
  co_await CheckIfCurrentThemeDownloadedDownloaded(currentThemeId_.Value());
  // The current index is read afresh, as the choice may have changed during the wait.
  ApplyTextures(GetCurrentThemeData());
}

void ThemesHandler::RebuildLists() {
  materials_ = CreateMaterialsList(material_);
  materialsFaded_ = CreateMaterialsList(materialFaded_);
}

engine::Task<> ThemesHandler::CreateThemeMaterials() {
  ApplyTextures(GetCurrentThemeData());
  // Gives usable lists while the download runs; they hold copies, so the second rebuild is needed
  // to pick up the textures that arrive.
  RebuildLists();
  co_await SetThemeTextures();
  RebuildLists();
}

engine::Task<MaterialList> ThemesHandler::CreatePreviewMaterials() {
  // Read once, so the wait and the textures below concern the same theme even if the preview
  // changes meanwhile.
  const int index = currentPreviewId_.Value();
  engine::log::Info("Core", "Downloading preview tile: tile_{}", index + 1);
  co_await CheckIfCurrentThemeDownloadedDownloaded(index);
  const TilesThemeData data = DataOf(index);
  materialPreview_.mainTexture = data.Texture;
  materialPreview_.occlusionMap = data.Occlusion;
  co_return CreateMaterialsList(materialPreview_);
}

MaterialList ThemesHandler::CreateMaterialsList(const TileMaterial& materialToUse) {
  MaterialList list;
  for (size_t value = 0; value < kFaceOffsets.size(); ++value) {
    TileMaterial copy = materialToUse;
    copy.mainTextureOffset = kFaceOffsets[value];
    copy.name = "Value_" + std::to_string(value);
    list.push_back(std::move(copy));
  }
  return list;
}

}  // namespace board
