/*
 * Files each item under its own key and looks it up; of items sharing a key, the first is kept.
 */
#include "foundation/remote/items.hpp"

namespace foundation {

Items::Items(std::vector<Item> items) {
  for (auto& item : items) {
    auto key = item.key;
    items_.emplace(std::move(key), std::move(item));
  }
}

const Item* Items::GetItem(std::string_view key) const {
  if (key.empty()) return nullptr;
  auto found = items_.find(key);
  return found == items_.end() ? nullptr : &found->second;
}

}  // namespace foundation
