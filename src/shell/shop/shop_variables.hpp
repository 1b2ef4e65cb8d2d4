// The shop's stored and remote values: the starter pack's remote lifetime and switch, its deadline
// (Unix seconds, 0 until the first visit) and whether it has been delivered, and the countdowns that
// show its time left in the shop and on home's button. Made before the saved progress loads.
#pragma once

#include <string>

#include "foundation/purchases/iap_system.hpp"
#include "foundation/remote/configurable.hpp"
#include "foundation/time/simple_timer.hpp"

namespace shell {

// The starter pack's code in the catalogue.
inline constexpr const char* kStarterPackCode = "starter_pack";

struct ShopVariables {
  ShopVariables(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote, const engine::Clock& clock,
                engine::Routines& routines);

  foundation::IntVariable_Configurable starterPackDuration;
  foundation::BoolVariable_Configurable starterPackEnabled;
  foundation::IntVariable starterPackDeadline;
  foundation::BoolVariable starterPackBought;
  foundation::ExtendedSimpleTimerVariable starterPacktimer;
  foundation::ExtendedSimpleTimerVariable starterPackButtonTimer;
};

// The starter pack counts as bought from its delivery on, whichever screen shows or none: the
// flag is set by the service's own listener, ahead of the screens.
void WireStarterPackBought(foundation::IAPSystem& iapSystem, foundation::BoolVariable& starterPackBought,
                           std::string starterPackCode = kStarterPackCode);

}  // namespace shell
