// The player's coins and stocks: the coins and the soft stocks of each power-up and of the lucky spin,
// each stored under its short name, starting from its remote start amount and, for a stock, bought
// at its remote unit cost in coins. Made before the saved progress loads so that the saved balances
// are read; `StorageLoaded` then gives the start amounts to balances never saved.
#pragma once

#include <array>

#include "foundation/remote/resource.hpp"

namespace app {

class Inventory {
 public:
  Inventory(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote,
            foundation::ResourceReporting& reporting);

  void StorageLoaded();

  foundation::Resource_HardCurrency& Coins() { return coins_.resource; }

  foundation::Resource_SoftCurrency& LuckyDraw() { return stocks_[0].resource; }
  foundation::Resource_SoftCurrency& ChangeDomino() { return stocks_[1].resource; }
  foundation::Resource_SoftCurrency& RedrawDominoes() { return stocks_[2].resource; }
  foundation::Resource_SoftCurrency& RemoveDomino() { return stocks_[3].resource; }
  foundation::Resource_SoftCurrency& Hints() { return stocks_[4].resource; }
  foundation::Resource_SoftCurrency& ShowDominoes() { return stocks_[5].resource; }
  foundation::Resource_SoftCurrency& LuckySpin() { return stocks_[6].resource; }

 private:
  struct CoinsStock {
    CoinsStock(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote,
               foundation::ResourceReporting& reporting);
    foundation::IntVariable_Configurable start;
    foundation::Resource_HardCurrency resource;
  };
  struct Stock {
    Stock(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote,
          foundation::ResourceReporting& reporting, const char* name, foundation::Resource& coins);
    foundation::IntVariable_Configurable start;
    foundation::IntVariable_Configurable cost;
    foundation::Resource_SoftCurrency resource;
  };

  CoinsStock coins_;
  std::array<Stock, 7> stocks_;
};

}  // namespace app
