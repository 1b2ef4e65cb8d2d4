// The looks the player chose in the collections, as the running game wears them: the asset delivery
// that fetches the downloadable themes, and the tile and table theme handlers, which follow the
// stored selection of each collection. A selection made on the collections screen is what the next
// match and the next start of the game show.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "board/asset_theme_source.hpp"
#include "board/hud_themes_handler.hpp"
#include "board/themes_handler.hpp"
#include "events/collections/collections.hpp"
#include "foundation/services/content_delivery.hpp"

namespace app {

class Services;

class Themes {
 public:
  Themes(Services& services, events::Collections& collections);
  ~Themes();

  board::ThemesHandler& Tiles() { return *tiles_; }
  board::HudThemesHandler& Tables() { return *tables_; }
  // The selected items' ids, as analytics and the driver report them.
  const std::string& TileItem() const;
  const std::string& TableItem() const;
  // A picture of an item for the collections: a domino of the tile theme, a piece of the table;
  // none while its theme cannot be had.
  engine::Task<std::optional<engine::SpriteFrame>> Picture(std::string itemId);

 private:
  void FollowSelections();
  engine::Task<std::optional<engine::SpriteFrame>> LoadPicture(std::string itemId);

  events::Collections& collections_;
  foundation::IntVariable tileTheme_;
  foundation::IntVariable tilePreview_;
  foundation::IntVariable tableTheme_;
  std::unique_ptr<foundation::AssetDelivery> delivery_;
  std::unique_ptr<foundation::ContentDeliveryHandler> contentDelivery_;
  std::unique_ptr<board::AssetThemeSource> source_;
  std::unique_ptr<board::ThemesHandler> tiles_;
  std::unique_ptr<board::HudThemesHandler> tables_;
  std::map<std::string, engine::SpriteFrame> pictures_;
  engine::Subscriptions subscriptions_;
};

}  // namespace app
