/*
 * Binds each of the shop's values to its storage key, and marks the starter pack as bought when
 * the purchase service reports its code.
 */
#include "shell/shop/shop_variables.hpp"

namespace shell {
namespace {
foundation::StoredVariable::Identity Stored(const char* key) { return {key, key}; }
}  // namespace

ShopVariables::ShopVariables(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote,
                             const engine::Clock& clock, engine::Routines& routines)
    : starterPackDuration(registry, remote, Stored("starter_pack_duration")),
      starterPackEnabled(registry, remote, Stored("starter_pack_enabled")),
      starterPackDeadline(registry, Stored("starter_pack_deadline"), 0),
      starterPackBought(registry, Stored("starter_pack_bought"), false),
      starterPacktimer(registry, Stored("starter_pack_timer"), clock, routines),
      starterPackButtonTimer(registry, Stored("starter_pack_button_timer"), clock, routines) {}

// The listener keeps its own copy of the code but only a reference to the flag, so the flag must
// outlive the service's use of the listener. Other packs' deliveries leave the flag as it is.
void WireStarterPackBought(foundation::IAPSystem& iapSystem, foundation::BoolVariable& starterPackBought,
                           std::string starterPackCode) {
  iapSystem.onPurchase.Wire([&starterPackBought, code = std::move(starterPackCode)](const std::string& packId) {
    if (packId == code) starterPackBought.SetValue(true);
  });
}

}  // namespace shell
