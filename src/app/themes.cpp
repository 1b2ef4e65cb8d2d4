/*
 * Ties the player's selected collection items to the handlers that dress the tiles and the table,
 * and to a delivery that fetches themes which are not built in. A change in either unlocked
 * collection runs a callback that passes the selected item to its handler. Pictures for the
 * collections take a separate path: first the map of pictures already obtained, then a cut of the
 * built-in theme or a load by asset name. Construction order matters, because the source is given
 * the delivery and both handlers are given the source.
 */
#include "app/themes.hpp"

#include "app/services.hpp"
#include "board/built_in_themes.hpp"
#include "engine/render/atlas.hpp"

namespace app {

Themes::Themes(Services& services, events::Collections& collections)
    : collections_(collections),
      tileTheme_(services.variables, {"tile_theme", "tile_theme"}, 0),
      tilePreview_(services.variables, {"tile_preview", "tile_preview"}, 0),
      tableTheme_(services.variables, {"table_theme", "table_theme"}, 0) {
  auto& engine = services.GetEngine();
  delivery_ = std::make_unique<foundation::AssetDelivery>(
      services.Http(), foundation::AssetDeliverySettings{.localFolder = engine::AssetFolder() + "themes",
                                                         .cacheFolder = services.DataFolder() / "themes"});
  // The callback keeps a raw pointer to the delivery, so delivery_ must outlive this handler; its
  // earlier declaration in the class ensures that it is destroyed later.
  contentDelivery_ = std::make_unique<foundation::ContentDeliveryHandler>(
      services.Shell().contentBaseUrl, services.MainSystemsInitialized(),
      [delivery = delivery_.get()](const std::string& address) { delivery->SetBaseAddress(address); });
  source_ = std::make_unique<board::AssetThemeSource>(*delivery_, engine.Textures());
  tiles_ = std::make_unique<board::ThemesHandler>(
      board::ThemesHandler::Setup{tileTheme_, tilePreview_, board::BuiltInTilesThemes(), *source_,
                                  board::TileShadowMaterial(), board::TileLockedMaterial()});
  tables_ = std::make_unique<board::HudThemesHandler>(tableTheme_, board::BuiltInHudThemes(), *source_);
  FollowSelections();
}

Themes::~Themes() = default;

// The handlers take the stored selection now, so that a restart wears it, and every new one.
void Themes::FollowSelections() {
  auto& tiles = collections_.unlockedTiles;
  auto& tables = collections_.unlockedThemes;
  auto followTiles = [this, &tiles] { tiles_->UnlockedItemsSetChanged(tiles.SelectedItem()).Detach(); };
  auto followTables = [this, &tables] { tables_->UnlockedItemsSetChanged(tables.SelectedItem()).Detach(); };
  // Every change of the records: a selection, and the saved ones as the progress is loaded.
  subscriptions_ += tiles.Subscribe(followTiles);
  subscriptions_ += tables.Subscribe(followTables);
  followTiles();
  followTables();
}

const std::string& Themes::TileItem() const { return collections_.unlockedTiles.SelectedItem(); }
const std::string& Themes::TableItem() const { return collections_.unlockedThemes.SelectedItem(); }

engine::Task<std::optional<engine::SpriteFrame>> Themes::Picture(std::string itemId) {
  // Two calls for one item can both miss here while the first is still loading; emplace then keeps
  // the entry that arrived first.
  if (auto held = pictures_.find(itemId); held != pictures_.end()) co_return held->second;
  auto picture = co_await LoadPicture(itemId);
  // A theme that could not be had is asked for again next time.
  if (picture) pictures_.emplace(itemId, *picture);
  co_return picture;
}

engine::Task<std::optional<engine::SpriteFrame>> Themes::LoadPicture(std::string itemId) {
  // An id absent from the tiles collection is treated as a table. Index 0 means the built-in theme
  // and needs no download, while index 3, say, loads the asset named by AssetName(3).
  const bool tile = collections_.tiles.Find(itemId) != nullptr;
  const auto index = events::ThemeIndexOf(itemId);
  if (!index) co_return std::nullopt;
  if (tile) {
    if (*index == 0) co_return board::TileThemePicture(board::BuiltInTilesThemes().front().texture);
    co_return co_await source_->LoadTilesPicture(board::ThemesHandler::AssetName(*index));
  }
  if (*index == 0) co_return board::TableThemePicture(board::BuiltInHudThemes().front().Table);
  co_return co_await source_->LoadTablePicture(board::HudThemesHandler::AssetName(*index));
}

}  // namespace app
