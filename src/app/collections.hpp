// The theme collections as the app builds them: the collections' records and the themes that follow
// their selections, made before the match so that it wears them; the collections screen behind the
// bottom navigation's tab; and its preview and unlock popups over every screen.
#pragma once

#include <functional>
#include <memory>

#include "app/themes.hpp"
#include "events/collections/collectible_popups.hpp"
#include "events/collections/collections.hpp"
#include "events/collections/collections_screen.hpp"
#include "widgets/kit.hpp"

namespace app {

class Services;

class AppCollections {
 public:
  explicit AppCollections(Services& services);
  ~AppCollections();

  events::Collections& Data() { return data_; }
  Themes& GetThemes() { return *themes_; }

  // The screen goes under the bottom navigation; `openShop` takes a player short of coins to the shop.
  void BuildScreen(widgets::Kit& kit, engine::Node& canvas, float bottomOffset, std::function<void()> openShop);
  // Over the screens and the match's summaries, after which the unlock popup opens.
  void BuildPopups(widgets::Kit& kit, engine::Node& canvas);

 private:
  Services& services_;
  events::Collections& data_;
  std::unique_ptr<Themes> themes_;
  std::unique_ptr<events::CollectionScreenServices> screenServices_;
  std::optional<events::CollectionsScreen> screen_;
};

}  // namespace app
