// The reward records of the daily features' remote settings: an item id and an amount each.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace foundation {

struct TL_Reward {
  TL_Reward() = default;
  TL_Reward(std::string id, int amount) : id(std::move(id)), amount(amount) {}

  // Whether the reward is the hard currency.
  bool IsHC() const { return id == "coins"; }
  friend bool operator==(const TL_Reward&, const TL_Reward&) = default;

  std::string id;
  int amount = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TL_Reward, id, amount)

struct TL_Rewards {
  std::vector<TL_Reward> rewards;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TL_Rewards, rewards)

}  // namespace foundation
