// The collections screen, reached from the bottom navigation: the tile collection and the table
// collection as two pages turned by arrows or a swipe. Each item shows its picture, its name, a lock
// with what unlocks it and a highlight while it is the selection. A tap selects an unlocked item,
// buys an affordable coins item, or opens the preview of a locked one; a locked item's padlock
// shakes.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/image.hpp"
#include "engine/task/task.hpp"
#include "engine/text/label.hpp"
#include "events/collections/collections.hpp"
#include "foundation/remote/internet_reachability.hpp"
#include "foundation/sound/audio_controller.hpp"
#include "foundation/ui/ui_behaviour.hpp"
#include "widgets/kit.hpp"
#include "widgets/scroll_pagination.hpp"

namespace events {

class UI_CollectionItemSet;

// A picture of an item by its id; none when its theme cannot be had.
using CollectionPictures = std::function<engine::Task<std::optional<engine::SpriteFrame>>(std::string)>;

struct CollectionScreenServices {
  Collections& collections;
  CollectionPictures pictures;
  foundation::UISystem& ui;
  foundation::AudioController& audio;
  const foundation::Localizer* localizer;
  foundation::InternetReachability& internet;
  foundation::UIStateBase& screenState;
  foundation::UIStateBase& previewState;
  foundation::UIStateBase& noConnectionState;
  // Opens the shop when the player is short of coins; may be empty.
  std::function<void()> openShop;
  // Whether the language reads from the right: the cards then run from the right too. May be empty.
  std::function<bool()> rightToLeft;
  const engine::Input& input;
  const engine::Clock& clock;
};

// The pieces of one item's card.
struct CollectionItemView {
  engine::Node& root;
  engine::Image& container;
  engine::Image& selected;
  engine::Node& selectedMark;
  engine::Image& image;
  engine::Node& lock;
  engine::Node& padlock;
  engine::Label& lockText;
  engine::Label& name;
};

class UI_CollectionItemSelector : public engine::Component {
 public:
  UI_CollectionItemSelector(CollectionItemView view, CollectionItem item, CollectionUnlockMethod* method,
                            UI_CollectionItemSet& set);

  const CollectionItem& Item() const { return item_; }
  bool Unlocked() const { return unlocked_; }
  void Select();
  void UnlockByInput();
  void UnlockFromPreview();
  void UpdateLockStatus();
  void UpdateSelectStatus(bool isSelected);
  void SetPicture(const engine::SpriteFrame& picture);
  void ShakePadlock();

  // Taps on locked coins items since the shop last opened, shared by every item.
  static int padlockTapsCounter;

 private:
  void OpenPreview();
  void PlayUnlockAnimation();

  CollectionItemView view_;
  CollectionItem item_;
  CollectionUnlockMethod* method_;
  UI_CollectionItemSet& set_;
  bool unlocked_ = false;
  bool showUnlockAnim_ = false;
  engine::Subscription clicks_;
};

// One page: the items of a collection, built the first time it shows.
class UI_CollectionItemSet : public foundation::UIBehaviour_Component {
 public:
  UI_CollectionItemSet(widgets::Kit& kit, engine::Node& grid, CollectionItemSet& itemSet,
                       CollectionUnlockedItemsSet& unlockedItems, CollectionScreenServices& services);

  bool IsUnlocked(const CollectionItem& item) const;
  bool ItemPreviewEnabled() const { return itemSet_.ItemPreviewEnabled(); }
  UI_CollectionItemSelector* PreviewItem() const { return previewItem_.Get(); }
  void SetPreviewItem(UI_CollectionItemSelector& selector);
  // Pays and records the item when its rule allows.
  void TryUnlock(const CollectionItem& item);
  void Select(UI_CollectionItemSelector& selector);
  void TryBuyPreviewItem();
  CollectionScreenServices& Services() { return services_; }
  const std::vector<UI_CollectionItemSelector*>& Selectors() const { return selectors_; }

  void Activated() override;

 private:
  void Build();

  widgets::Kit& kit_;
  engine::Node& grid_;
  CollectionItemSet& itemSet_;
  CollectionUnlockedItemsSet& unlockedItems_;
  CollectionScreenServices& services_;
  std::vector<UI_CollectionItemSelector*> selectors_;
  bool initializedItems_ = false;
  engine::Handle<UI_CollectionItemSelector> selectedItem_;
  engine::Handle<UI_CollectionItemSelector> previewItem_;
};

// The screen's root: it snaps the pages to where they were and names the page in the header.
class UI_CollectionsScreen : public foundation::UIBehaviour {
 public:
  UI_CollectionsScreen(foundation::UISystem& ui, foundation::UIStateBase& state, widgets::ScrollViewPagination& pages,
                       engine::Label& title, std::vector<std::string> pageTitles, foundation::AudioController& audio);

  void ActivateContent() override;
  void DeactivateContent() override;
  void UpdateHeaderText();
  // The page in view, which the preview buys from.
  int CurrentPage() const { return pages_.currentPage; }

 private:
  widgets::ScrollViewPagination& pages_;
  engine::Label& title_;
  std::vector<std::string> pageTitles_;
};

struct CollectionsScreen {
  UI_CollectionsScreen& screen;
  // Tiles first, then tables.
  std::vector<UI_CollectionItemSet*> pages;
  // The page whose preview item shows in the preview popup.
  UI_CollectionItemSet* PageInView() const { return pages.at(static_cast<size_t>(screen.CurrentPage())); }
};

// The lock's text for an item: its price, the match that unlocks it, or how races grant it.
std::string LockText(const foundation::Localizer& localizer, const CollectionItem& item);

CollectionsScreen BuildCollectionsScreen(widgets::Kit& kit, engine::Node& canvas, CollectionScreenServices& services,
                                         float bottomOffset);

}  // namespace events
