/*
 * Ties the streak's three stored values, with the defaults a fresh save gets, and the four remote
 * settings to their keys.
 */
#include "profile/daily_rewards/daily_rewards_variables.hpp"

namespace profile {
namespace {
// The same string fills both parts of the identity, so the two cannot drift apart.
foundation::StoredVariable::Identity Stored(const char* key) { return {key, key}; }
}  // namespace

DailyRewardsVariables::DailyRewardsVariables(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote)
    : lastBonus(registry, Stored("daily_last_bonus"), 0),
      lastRewardedTime(registry, Stored("daily_last_rewarded_time"), platform::CalendarTime{}),
      firstAdsShown(registry, Stored("daily_first_ads_shown"), false),
      enabled(registry, remote, Stored("daily_rewards_enabled")),
      unlockSession(registry, remote, Stored("daily_rewards_unlock_session")),
      collectDelay(registry, remote, Stored("daily_rewards_collect_delay")),
      adsMultiplier(registry, remote, Stored("daily_rewards_ads_multiplier")) {}

}  // namespace profile
