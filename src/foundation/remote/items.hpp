// Inventory items: what the game can hand out or hold (coins, power-ups, tickets), each with its
// name key and picture, kept in one registry that is filled once when the app is put together.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace foundation {

struct Item {
  std::string key;
  std::string localizationKey;
  std::string image;  // the picture's name
};

class Items {
 public:
  Items() = default;
  explicit Items(std::vector<Item> items);

  // None for an empty key or a key the registry lacks.
  const Item* GetItem(std::string_view key) const;

 private:
  std::map<std::string, Item, std::less<>> items_;
};

// A count of one item, as inventories and rewards list them.
struct ItemEntry {
  std::string item;
  int amount = 0;
  std::string id;

  const Item* GetItem(const Items& items) const { return items.GetItem(item); }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ItemEntry, item, amount, id)

}  // namespace foundation
