/*
 * Three lookups by linear search over reward names. FlightOf and RewardIconIndex share kNames,
 * where a row's position is the picture index, so moving a row changes the picture. StockOf
 * instead asks StockName for the stocks in turn. A name without a match gives nullopt, or 0 from
 * RewardIconIndex.
 */
#include "profile/reward_names.hpp"

#include <array>

namespace profile {
namespace {
struct RewardName {
  std::string_view name;
  std::string_view resourceName;
  RewardFlight flight;
};

// In the order of the pictures.
constexpr std::array<RewardName, kRewardFlights> kNames{{
    {"coins", "", RewardFlight::Coin},
    {"exp", "", RewardFlight::Exp},
    {"lucky_draw", "Resource_LuckyDraw", RewardFlight::LuckyDraw},
    {"change_domino", "Resource_ChangeDomino", RewardFlight::ChangeDomino},
    {"redraw_dominoes", "Resource_RedrawDominoes", RewardFlight::RedrawDominoes},
    {"remove_domino", "Resource_RemoveDomino", RewardFlight::RemoveDomino},
    {"hints", "Resource_Hints", RewardFlight::Hints},
    {"show_dominoes", "Resource_ShowDominoes", RewardFlight::ShowDominoes},
    {"lucky_spin", "Resource_LuckySpin", RewardFlight::LuckySpin},
}};
}  // namespace

std::optional<RewardFlight> FlightOf(std::string_view rewardName) {
  for (const auto& entry : kNames) {
    if (entry.name == rewardName) return entry.flight;
  }
  return std::nullopt;
}

std::optional<Stock> StockOf(std::string_view rewardName) {
  for (int i = 0; i < kStocks; ++i) {
    if (StockName(static_cast<Stock>(i)) == rewardName) return static_cast<Stock>(i);
  }
  return std::nullopt;
}

int RewardIconIndex(std::string_view rewardName) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    // Either spelling finds the row: "hints" and "Resource_Hints" both give 6. A row without a
    // resourceName is matched by its name alone.
    if (kNames[i].name == rewardName || (!kNames[i].resourceName.empty() && kNames[i].resourceName == rewardName)) {
      return static_cast<int>(i);
    }
  }
  return 0;
}

}  // namespace profile
