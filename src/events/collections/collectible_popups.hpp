// The two popups of the collections. The preview shows a locked item large with how it is had, and
// buys a coins item. The unlock popup celebrates an item that the matches played have just granted:
// its padlock shakes, breaks and gives way to the item, and the player may wear it at once.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "engine/render/image.hpp"
#include "engine/task/cancellation.hpp"
#include "engine/task/task.hpp"
#include "engine/text/label.hpp"
#include "engine/ui/button.hpp"
#include "events/collections/collections_screen.hpp"
#include "foundation/ui/ui_behaviour.hpp"

namespace events {

struct CollectiblePreviewView {
  engine::Image& picture;
  engine::Label& name;
  engine::Label& buyText;
  engine::Node& buy;
  engine::Label& price;
};

class UI_CollectiblePreviewPopup : public foundation::UIBehaviour {
 public:
  UI_CollectiblePreviewPopup(foundation::UISystem& ui, foundation::UIStateBase& state, CollectionsScreen screen,
                             CollectiblePreviewView view, CollectionScreenServices& services);

  void ActivateContent() override;
  void Buy();

 private:
  engine::Task<> ShowPicture(std::string id);

  CollectionsScreen screen_;
  CollectiblePreviewView view_;
  CollectionScreenServices& services_;
};

struct CollectibleUnlockView {
  engine::Node& buttons;
  engine::Node& padlockLocked;
  engine::Node& padlockOpen;
  engine::Node& item;
  engine::Image& picture;
  engine::Label& name;
};

class UI_CollectibleUnlockPopup : public foundation::UIBehaviour {
 public:
  static constexpr auto kBeforeShake = std::chrono::milliseconds(500);
  static constexpr auto kShaking = std::chrono::milliseconds(800);
  static constexpr auto kBreaking = std::chrono::milliseconds(1400);
  static constexpr auto kRevealing = std::chrono::milliseconds(1000);

  UI_CollectibleUnlockPopup(foundation::UISystem& ui, foundation::UIStateBase& state, CollectibleUnlockView view,
                            CollectionScreenServices& services);

  void ActivateContent() override;
  void DeactivateContent() override;
  // Wears the item shown, which its rule has granted.
  void UseButton();
  const std::string& UnlockedItemId() const { return unlockedItemId_; }

 private:
  // The first item of the tiles, then of the tables, that the matches played have just granted.
  bool FindItem();
  engine::Task<> Sequence(engine::CancellationToken token);
  static engine::Task<> Run(engine::Handle<UI_CollectibleUnlockPopup> self, engine::CancellationToken token);
  static engine::Task<> LoadPicture(engine::Handle<UI_CollectibleUnlockPopup> self, std::string id);

  CollectibleUnlockView view_;
  CollectionScreenServices& services_;
  std::string unlockedItemId_;
  CollectionUnlockedItemsSet* unlockedItemsSet_ = nullptr;
  engine::CancellationSource cancel_;
};

UI_CollectiblePreviewPopup& BuildCollectiblePreviewPopup(widgets::Kit& kit, engine::Node& canvas,
                                                         foundation::UIStateBase& state, CollectionsScreen screen,
                                                         CollectionScreenServices& services);
UI_CollectibleUnlockPopup& BuildCollectibleUnlockPopup(widgets::Kit& kit, engine::Node& canvas,
                                                       foundation::UIStateBase& state,
                                                       CollectionScreenServices& services);

}  // namespace events
