// What the player holds: the coins and the soft stocks of power-ups and spins, each a stored
// resource with a remote start amount (and, for the stocks, a remote price in coins).
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "foundation/remote/configurable.hpp"
#include "foundation/remote/resource.hpp"

namespace profile {

// The stocks in the order the rewards and the power-ups index them.
enum class Stock { LuckyDraw, ChangeDomino, RedrawDominoes, RemoveDomino, Hints, ShowDominoes, LuckySpin };
inline constexpr int kStocks = 7;

// The reward name of each stock, which is also its storage key and its name's text key.
std::string_view StockName(Stock stock);

class Inventory {
 public:
  Inventory(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote,
            foundation::ResourceReporting* reporting);

  foundation::Resource_HardCurrency& Coins() { return *coins_; }
  const foundation::Resource_HardCurrency& Coins() const { return *coins_; }
  foundation::Resource_SoftCurrency& Get(Stock stock) { return *stocks_[static_cast<size_t>(stock)]; }
  const foundation::Resource_SoftCurrency& Get(Stock stock) const { return *stocks_[static_cast<size_t>(stock)]; }
  // The stock of extra time, which the time-out popup sells; no reward credits it.
  foundation::Resource_SoftCurrency& ExtraTime() { return *extraTime_; }
  // The epic race's entry tickets, credited by the shop's ticket pack and spent at a race's start.
  foundation::Resource_SoftCurrency& RaceTickets() { return *raceTickets_; }
  // The resource that a reward name credits, or none.
  foundation::Resource* ByName(std::string_view name);

  // Applies the start amounts to balances that storage did not hold.
  void StorageLoaded();

 private:
  struct Costed {
    std::unique_ptr<foundation::IntVariable_Configurable> start, cost;
  };
  std::unique_ptr<foundation::IntVariable_Configurable> coinsStart_;
  std::unique_ptr<foundation::Resource_HardCurrency> coins_;
  std::array<Costed, kStocks> prices_;
  std::array<std::unique_ptr<foundation::Resource_SoftCurrency>, kStocks> stocks_;
  Costed extraTimePrice_;
  std::unique_ptr<foundation::Resource_SoftCurrency> extraTime_;
  Costed raceTicketsPrice_;
  std::unique_ptr<foundation::Resource_SoftCurrency> raceTickets_;
};

}  // namespace profile
