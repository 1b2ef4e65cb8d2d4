/*
 * Binds the challenge's variables to their keys in the registry, and the tuning values to the
 * remote configuration as well.
 */
#include "events/daily_challenge/daily_challenge_variables.hpp"

namespace events {
namespace {
// The one key fills both parts of the identity.
foundation::StoredVariable::Identity Stored(const char* key) { return {key, key}; }
}  // namespace

// Progress and the tutorial flag take no remote configuration and start empty and false. The
// registry and the remote configuration are passed on to the members, whose keys, such as
// "cost_challenge", also name the values in the controller's warnings.
DailyChallengeVariables::DailyChallengeVariables(foundation::VariableRegistry& registry,
                                                 foundation::RemoteConfig& remote)
    : progress(registry, Stored("daily_challenge_progress"), {}),
      tutorialShown(registry, Stored("daily_challenge_tutorial_shown"), false),
      enabled(registry, remote, Stored("daily_challenge_enabled")),
      unlockLevel(registry, remote, Stored("daily_challenge_unlock_level")),
      rewardCoins(registry, remote, Stored("reward_daily_challenge_coins")),
      cost(registry, remote, Stored("cost_challenge")),
      knobSource(registry, remote, Stored("knob_sc_source")),
      knobSink(registry, remote, Stored("knob_hc_sink")),
      completionReward(registry, remote, Stored("reward_daily_challenge_completion")),
      giftBoxes(registry, remote, Stored("rewards_daily_challenge")),
      giftSplits(registry, remote, Stored("daily_challenge_gift_splits")),
      collectAppearDelay(registry, remote, Stored("daily_challenge_collect_delay")),
      adsMultiplier(registry, remote, Stored("daily_challenge_ads_multiplier")),
      aiLevels(registry, remote, Stored("daily_challenge_ai_levels")) {}

}  // namespace events
