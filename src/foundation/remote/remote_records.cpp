/*
 * Builds every record variable on the same registry and remote configuration, each under a key
 * that also serves as its name, and hands out the endpoints variable to callers who ask by type.
 */
#include "foundation/remote/remote_records.hpp"

namespace foundation {
namespace {

StoredVariable::Identity Named(const char* key) { return {.name = key, .key = key}; }

}  // namespace

RemoteRecords::RemoteRecords(VariableRegistry& registry, RemoteConfig& remote)
    : highCpmRewardedPlacements(registry, remote, Named("high_cpm_rewarded_placements")),
      aiLevels(registry, remote, Named("ai_levels")),
      backToBoneyard(registry, remote, Named("back_to_boneyard")),
      bonusScore(registry, remote, Named("bonus_score")),
      destroyDomino(registry, remote, Named("destroy_domino")),
      dynamicDifficulty(registry, remote, Named("dynamic_difficulty")),
      freeDailyReward(registry, remote, Named("free_daily_reward")),
      giveDominoes(registry, remote, Named("give_dominoes")),
      goldenTile(registry, remote, Named("golden_tile")),
      onboarding(registry, remote, Named("onboarding")),
      difficulty(registry, remote, Named("difficulty")),
      matchConfigs(registry, remote, Named("match_configs")),
      stealPoints(registry, remote, Named("steal_points")),
      epicRaceReward(registry, remote, Named("epic_race_reward")),
      eventsHub(registry, remote, Named("events_hub")),
      endpoints(registry, remote, Named("endpoints_config")) {}

std::any RemoteRecordsService::GetConfigByType(std::type_index type) {
  // The result holds an `EndpointsConfigVariable*`, and any_cast must name exactly that pointer
  // type; a pointer to its base would not match. Any other requested type gets an empty any, so
  // callers must test for a value first.
  if (type == typeid(EndpointsConfigVariable)) return &records_.endpoints;
  return {};
}

}  // namespace foundation
