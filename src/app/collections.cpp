/*
 * Joins the collections' stored data to the profile, the themes, the screen and the two popups.
 * The constructor makes the themes and gives the profile handler callbacks into the data.
 * BuildScreen then fills one bundle of services, which the screen and later both popups share, so
 * BuildPopups may run only after it.
 */
#include "app/collections.hpp"

#include "app/services.hpp"

namespace app {
namespace {
// Over the match's summaries, beside the free coins' popup.
constexpr int kPopupOrder = 38;
}  // namespace

AppCollections::AppCollections(Services& services) : services_(services), data_(services.Collections()) {
  themes_ = std::make_unique<Themes>(services, data_);
  auto& data = data_;
  // The callbacks capture the collections themselves, not this object or the local name, so they
  // stay valid after the constructor returns and read the rules and count afresh at each call.
  services.Profile().Handler().SetCollections({.tiles = [&data] { return data.Rules(data.tiles); },
                                               .themes = [&data] { return data.Rules(data.themes); },
                                               .unlockState = &services.states.collectibleUnlock,
                                               .gamesCount = [&data] { return data.gamesCount.Value(); }});
}

AppCollections::~AppCollections() = default;

void AppCollections::BuildScreen(widgets::Kit& kit, engine::Node& canvas, float bottomOffset,
                                 std::function<void()> openShop) {
  auto& services = services_;
  auto& engine = services.GetEngine();
  // The pictures callback holds a plain pointer to the themes. The bundle is declared after
  // themes_ and so destroyed before it.
  screenServices_ = std::make_unique<events::CollectionScreenServices>(events::CollectionScreenServices{
      .collections = data_,
      .pictures = [themes = themes_.get()](std::string id) { return themes->Picture(std::move(id)); },
      .ui = services.ui,
      .audio = services.Audio(),
      .localizer = &services.Localizer(),
      .internet = services.Reachability(),
      .screenState = services.states.collections,
      .previewState = services.states.collectionPreview,
      .noConnectionState = services.states.noConnection,
      .openShop = std::move(openShop),
      .rightToLeft = [&services] { return services.Localization().RightToLeft(); },
      .input = engine.GetInput(),
      .clock = engine.GetClock()});
  screen_.emplace(events::BuildCollectionsScreen(kit, canvas, *screenServices_, bottomOffset));
}

void AppCollections::BuildPopups(widgets::Kit& kit, engine::Node& canvas) {
  auto& services = services_;
  // Both the screen and the bundle are dereferenced here, and they are empty until BuildScreen has
  // run.
  events::BuildCollectiblePreviewPopup(kit, canvas, services.states.collectionPreview, *screen_, *screenServices_)
      .GetNode()
      .SetSortingOrder(kPopupOrder);
  events::BuildCollectibleUnlockPopup(kit, canvas, services.states.collectibleUnlock, *screenServices_)
      .GetNode()
      .SetSortingOrder(kPopupOrder);
}

}  // namespace app
