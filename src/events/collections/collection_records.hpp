// The theme collections as data: each collection is a remote record listing its items in display
// order, each with the rule that unlocks it, and beside it a stored record of the items the player
// unlocked by an action and the one selected. Item ids are a word, "_" and the theme's number
// counting from 1 ("domino_01" is tile theme 1).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/events/game_event.hpp"
#include "foundation/remote/configurable.hpp"

namespace events {

struct CollectionItem {
  std::string name;
  // "coins", "level" or "epic_races".
  std::string unlockMethod;
  // The price in coins, or the matches played for "level"; not read for "epic_races".
  int unlockAmountRequired = 0;
  bool showItemName = false;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CollectionItem, name, unlockMethod, unlockAmountRequired, showItemName)

struct CollectionItemSetTemplate {
  std::vector<CollectionItem> items;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CollectionItemSetTemplate, items)

// One collection. An empty remote text keeps the items the player was last shown.
class CollectionItemSet : public foundation::KeptLoadedRecordConfigurable<CollectionItemSetTemplate> {
 public:
  CollectionItemSet(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote,
                    foundation::StoredVariable::Identity identity, const foundation::BoolVariable& itemPreviewEnabled)
      : Configurable(registry, remote, std::move(identity)), itemPreviewEnabled_(itemPreviewEnabled) {}

  const std::vector<CollectionItem>& Items() const { return Value().items; }
  const CollectionItem* Find(const std::string& id) const;
  // When set, a tap on a locked item opens its preview instead of trying to unlock it.
  bool ItemPreviewEnabled() const { return itemPreviewEnabled_.Value(); }

 private:
  const foundation::BoolVariable& itemPreviewEnabled_;
};

struct CollectionUnlockedItemsSetTemplate {
  // The items unlocked by an action: coins spent, a race won. Items that a rule grants while it
  // holds (the matches played) are not listed.
  std::vector<std::string> items;
  std::string selectedItem = "default";
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CollectionUnlockedItemsSetTemplate, items, selectedItem)

// The player's progress in one collection, saved at every unlock and selection.
class CollectionUnlockedItemsSet : public foundation::RecordVariable<CollectionUnlockedItemsSetTemplate> {
 public:
  CollectionUnlockedItemsSet(foundation::VariableRegistry& registry, foundation::StoredVariable::Identity identity,
                             std::string defaultSelection, CollectionItemSet& itemSet)
      : Variable(registry, std::move(identity), {.items = {}, .selectedItem = std::move(defaultSelection)}),
        itemSet_(itemSet) {}

  bool IsUnlocked(const std::string& id) const;
  // Records the item once; an item already listed changes and saves nothing.
  void Unlock(const std::string& id);
  // Saves the selection and raises `onSelect`, also when it is the selection already. Whether the
  // item may be selected is the caller's question.
  void Select(const std::string& id);
  const std::string& SelectedItem() const { return Value().selectedItem; }
  CollectionItemSet& ItemSet() const { return itemSet_; }

  foundation::SimpleEvent onSelect;

 private:
  CollectionItemSet& itemSet_;
};

// The theme index (0 for theme 1) of an item id; none for an id without a number from 1 up.
std::optional<int> ThemeIndexOf(const std::string& itemId);

}  // namespace events
