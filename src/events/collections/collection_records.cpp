/*
 * Searches the collections' lists by id, one item after another, and saves each change of the
 * player's progress as it is made.
 */
#include "events/collections/collection_records.hpp"

#include <algorithm>

#include "board/themes.hpp"

namespace events {

const CollectionItem* CollectionItemSet::Find(const std::string& id) const {
  const auto& items = Items();
  auto found = std::find_if(items.begin(), items.end(), [&id](const CollectionItem& item) { return item.name == id; });
  // Points into the loaded record's own list, so it should not be kept past a change of that
  // record.
  return found != items.end() ? &*found : nullptr;
}

bool CollectionUnlockedItemsSet::IsUnlocked(const std::string& id) const {
  const auto& items = Value().items;
  return std::find(items.begin(), items.end(), id) != items.end();
}

void CollectionUnlockedItemsSet::Unlock(const std::string& id) {
  if (IsUnlocked(id)) return;
  Edit().items.push_back(id);
  ForceSerialize();
}

void CollectionUnlockedItemsSet::Select(const std::string& id) {
  Edit().selectedItem = id;
  ForceSerialize();
  // Comes last, so listeners read the new selection.
  onSelect.Invoke();
}

std::optional<int> ThemeIndexOf(const std::string& itemId) {
  auto number = board::ThemeNumber(itemId);
  if (!number) return std::nullopt;
  return *number - 1;
}

}  // namespace events
