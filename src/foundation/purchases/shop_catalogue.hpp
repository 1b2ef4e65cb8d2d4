// The packs the shop sells: each a code, a price to show and the resources it credits, read from
// data/shop_catalogue.json. A pack that names an unknown resource or a bad amount is left out with
// a log line, so one mistake in the data never sells a pack that cannot be credited.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace foundation {

struct IAPSystem_PackReward {
  std::string resource;  // a resource name such as "coins" or "hints"
  int amount = 0;
};

struct IAPSystem_Pack {
  std::string Code;
  // As the shop shows it; the store, not the game, decides what is charged.
  std::string price;
  std::vector<IAPSystem_PackReward> Rewards;
  // Sold once per player; the store refuses it once owned.
  bool onceOnly = false;
};

// Whether a resource of that name can be credited.
using KnownResource = std::function<bool(std::string_view name)>;

// The valid packs of a catalogue text, in its order; a repeated code keeps its first pack.
std::vector<IAPSystem_Pack> ParseShopCatalogue(const nlohmann::json& catalogue, const KnownResource& known);
// None when the file is missing or unreadable, which is logged.
std::vector<IAPSystem_Pack> LoadShopCatalogue(const std::filesystem::path& file, const KnownResource& known);

}  // namespace foundation
