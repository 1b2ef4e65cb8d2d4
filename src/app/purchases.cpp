/*
 * Connects the test store, the profile's inventory and the purchase service, then has unfinished
 * deliveries credited. The store is built first because the service is given *store_. Start opens
 * the gate that ReturnFromBackground checks.
 */
#include "app/purchases.hpp"

#include "app/services.hpp"
#include "engine/render/atlas.hpp"

namespace app {

Purchases::Purchases(Services& services)
    : services_(services),
      variables_(services.variables, services.Remote(), services.GetEngine().GetClock(),
                 services.GetEngine().GetRoutines()),
      records_(services.variables) {
  auto& engine = services.GetEngine();
  auto& inventory = services.Profile().GetInventory();
  store_ = std::make_unique<foundation::TestStore>(foundation::TestStore::Services{
      .file = services.DataFolder() / "test_store.json",
      .online = [&services] { return services.Reachability().hasInternet(); },
      .later =
          [this, &engine](double seconds, std::function<void()> call) {
            engine.GetRoutines().After(routinesOwner_, seconds, std::move(call), {.realTime = true});
          }});
  // Both lookups go to the same inventory: the catalogue loader gets a yes or no for a resource
  // name, and the service gets the resource itself to credit.
  iapSystem_ = std::make_unique<foundation::IAPSystem>(foundation::IAPSystem::Parts{
      .productPacks = foundation::LoadShopCatalogue(
          engine::AssetFolder() + "data/shop_catalogue.json",
          [&inventory](std::string_view name) { return inventory.ByName(name) != nullptr; }),
      .store = *store_,
      .resource = [&inventory](std::string_view name) { return inventory.ByName(name); },
      .records = records_,
      .saveNow = [&services] { return services.SaveNow(); }});
  shell::WireStarterPackBought(*iapSystem_, variables_.starterPackBought);
}

void Purchases::Start() {
  started_ = true;
  iapSystem_->DeliverUnfinished();
}

// A return that comes before Start delivers nothing, since the balances may not have loaded; Start
// makes that delivery itself.
void Purchases::ReturnFromBackground() {
  if (started_) iapSystem_->DeliverUnfinished();
}

}  // namespace app
