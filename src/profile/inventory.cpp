/*
 * Builds the player's balances, wires them to their settings and finds one by reward name. The
 * keys of a power-up or spin stock derive from its one entry in kStockNames, while those of coins,
 * extra time and race tickets are spelled out. Each stock is constructed from references to the
 * coins and to its price variables, so those have to be made first; the members' declaration order
 * also destroys them after the stocks. StorageLoaded passes the call on to each balance.
 */
#include "profile/inventory.hpp"

namespace profile {
namespace {
// Indexed by the Stock enum, so the order has to match: Hints is 4 and finds "hints". The strings
// also serve as keys, so changing one cuts the link to balances already saved under it.
constexpr std::array<std::string_view, kStocks> kStockNames{
    "lucky_draw", "change_domino", "redraw_dominoes", "remove_domino", "hints", "show_dominoes", "lucky_spin"};

foundation::StoredVariable::Identity Stored(std::string key) { return {key, key}; }

foundation::Item ItemOf(std::string_view name) {
  return {std::string(name), std::string(name), "reward_" + std::string(name)};
}
}  // namespace

std::string_view StockName(Stock stock) { return kStockNames[static_cast<size_t>(stock)]; }

Inventory::Inventory(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote,
                     foundation::ResourceReporting* reporting)
    : coinsStart_(std::make_unique<foundation::IntVariable_Configurable>(registry, remote, Stored("coins_start"))),
      coins_(std::make_unique<foundation::Resource_HardCurrency>(registry, Stored("coins"), ItemOf("coins"), reporting,
                                                                 *coinsStart_)) {
  for (size_t i = 0; i < kStocks; ++i) {
    // For "hints" the keys become hints, hints_start and hints_cost, and the item is made from
    // hints and reward_hints.
    const std::string name(kStockNames[i]);
    prices_[i].start =
        std::make_unique<foundation::IntVariable_Configurable>(registry, remote, Stored(name + "_start"));
    prices_[i].cost = std::make_unique<foundation::IntVariable_Configurable>(registry, remote, Stored(name + "_cost"));
    stocks_[i] = std::make_unique<foundation::Resource_SoftCurrency>(registry, Stored(name), ItemOf(name), reporting,
                                                                     *prices_[i].start, *coins_, *prices_[i].cost);
  }
  extraTimePrice_.start =
      std::make_unique<foundation::IntVariable_Configurable>(registry, remote, Stored("extra_time_start"));
  extraTimePrice_.cost =
      std::make_unique<foundation::IntVariable_Configurable>(registry, remote, Stored("extra_time_cost"));
  extraTime_ = std::make_unique<foundation::Resource_SoftCurrency>(registry, Stored("extra_time"), ItemOf("extra_time"),
                                                                   reporting, *extraTimePrice_.start, *coins_,
                                                                   *extraTimePrice_.cost);
  raceTicketsPrice_.start =
      std::make_unique<foundation::IntVariable_Configurable>(registry, remote, Stored("epic_race_tickets_start"));
  // This key ends in _price, unlike the _cost of the other stocks.
  raceTicketsPrice_.cost =
      std::make_unique<foundation::IntVariable_Configurable>(registry, remote, Stored("epic_race_tickets_price"));
  raceTickets_ = std::make_unique<foundation::Resource_SoftCurrency>(
      registry, Stored("epic_race_tickets"), ItemOf("epic_race_tickets"), reporting, *raceTicketsPrice_.start, *coins_,
      *raceTicketsPrice_.cost);
}

// Matches the name exactly and returns a pointer to a resource the inventory still owns. The name
// extra_time gives null although that stock exists, so callers have to handle null.
foundation::Resource* Inventory::ByName(std::string_view name) {
  if (name == "coins") return coins_.get();
  for (size_t i = 0; i < kStocks; ++i) {
    if (kStockNames[i] == name) return stocks_[i].get();
  }
  if (name == "epic_race_tickets") return raceTickets_.get();
  return nullptr;
}

void Inventory::StorageLoaded() {
  coins_->StorageLoaded();
  for (auto& stock : stocks_) stock->StorageLoaded();
  extraTime_->StorageLoaded();
  raceTickets_->StorageLoaded();
}

}  // namespace profile
