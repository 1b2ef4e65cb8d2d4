/*
 * Builds the balances in the order their references need: coins first, since each stock is handed
 * them as the currency it is bought with, and inside each balance the start amount ahead of the
 * resource that takes it.
 */
#include "app/inventory.hpp"

#include <string>

namespace app {
namespace {

foundation::StoredVariable::Identity Stored(const std::string& key) { return {key, key}; }

foundation::Item ItemOf(const std::string& name) { return {.key = name, .localizationKey = name, .image = name}; }

}  // namespace

Inventory::CoinsStock::CoinsStock(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote,
                                  foundation::ResourceReporting& reporting)
    : start(registry, remote, Stored("coins_start")),
      resource(registry, Stored("coins"), ItemOf("coins"), &reporting, start) {}

// With the name `hints` this makes the values `hints_start` and `hints_cost` and the balance
// `hints`. Members are built in the order the header declares them, so `resource` has to stay
// declared last there.
Inventory::Stock::Stock(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote,
                        foundation::ResourceReporting& reporting, const char* name, foundation::Resource& coins)
    : start(registry, remote, Stored(std::string(name) + "_start")),
      cost(registry, remote, Stored(std::string(name) + "_cost")),
      resource(registry, Stored(name), ItemOf(name), &reporting, start, coins, cost) {}

// The header's accessors go by position: `hints` is fifth here, so `Hints()` returns `stocks_[4]`.
// Moving an entry means changing the accessor indexes with it.
Inventory::Inventory(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote,
                     foundation::ResourceReporting& reporting)
    : coins_(registry, remote, reporting),
      stocks_{Stock{registry, remote, reporting, "lucky_draw", coins_.resource},
              Stock{registry, remote, reporting, "change_domino", coins_.resource},
              Stock{registry, remote, reporting, "redraw_dominoes", coins_.resource},
              Stock{registry, remote, reporting, "remove_domino", coins_.resource},
              Stock{registry, remote, reporting, "hints", coins_.resource},
              Stock{registry, remote, reporting, "show_dominoes", coins_.resource},
              Stock{registry, remote, reporting, "lucky_spin", coins_.resource}} {}

void Inventory::StorageLoaded() {
  coins_.resource.StorageLoaded();
  for (auto& stock : stocks_) stock.resource.StorageLoaded();
}

}  // namespace app
