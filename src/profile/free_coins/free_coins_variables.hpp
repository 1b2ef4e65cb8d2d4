// The remote tuning of the free coins and free experience, and the stored count of result screens
// since the free-coins popup was last due. Made before the saved progress loads.
#pragma once

#include "foundation/remote/configurable.hpp"
#include "foundation/variables/serializers.hpp"
#include "profile/free_coins/free_coins_controller.hpp"

namespace profile {

struct FreeCoinsVariables {
  FreeCoinsVariables(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote);

  FreeCoinsTuning Tuning() {
    return {freeCoinsAfterShopEnabled,  unlockLevel,
            resultScreenCoins,          resultScreenCoinsUnlock,
            resultScreenCoinsFrequency, resultScreenCoinsLastShownRound};
  }

  // The two triggers of the popup.
  foundation::BoolVariable_Configurable freeCoinsAfterShopEnabled;
  foundation::IntVariable_Configurable unlockLevel;
  foundation::BoolVariable_Configurable resultScreenCoins;
  foundation::IntVariable_Configurable resultScreenCoinsUnlock;
  foundation::IntVariable_Configurable resultScreenCoinsFrequency;
  foundation::IntVariable resultScreenCoinsLastShownRound;
  // The popup's collect, and what the rewarded buttons grant.
  foundation::BoolVariable_Configurable freeCoinsEnabled;
  foundation::IntVariable_Configurable freeCoins;
  foundation::IntVariable_Configurable freeExp;
};

}  // namespace profile
