// The daily gifts' stored streak and their remote tuning, made before the saved progress loads. The
// seven gifts themselves are the remote daily-reward list.
#pragma once

#include "foundation/remote/configurable.hpp"
#include "foundation/variables/serializers.hpp"

namespace profile {

struct DailyRewardsVariables {
  DailyRewardsVariables(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote);

  // The day of the streak to give next, and the local day from which it is due.
  foundation::IntVariable lastBonus;
  foundation::DateTimeVariable lastRewardedTime;
  // The multiplying video has been offered once, with its pointing hand.
  foundation::BoolVariable firstAdsShown;
  foundation::BoolVariable_Configurable enabled;
  // The app's start from which the gifts are offered, counting the first as 1.
  foundation::IntVariable_Configurable unlockSession;
  // Seconds before the quiet collect beside the video can be tapped.
  foundation::FloatVariable_Configurable collectDelay;
  foundation::IntVariable_Configurable adsMultiplier;
};

}  // namespace profile
