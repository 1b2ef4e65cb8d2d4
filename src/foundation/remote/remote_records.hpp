// The game's remote tuning records, made together for the life of the app. Each one's key is its
// entry in the remote defaults, which also hold its default value.
#pragma once

#include <any>
#include <typeindex>

#include "foundation/remote/records.hpp"
#include "foundation/services/service_hooks.hpp"

namespace foundation {

struct RemoteRecords {
  RemoteRecords(VariableRegistry& registry, RemoteConfig& remote);

  HighCPMRewardedPlacementData_Configurable highCpmRewardedPlacements;
  AiLevelsData_Configurable aiLevels;
  BackToBoneyardVariable_Configurable backToBoneyard;
  BonusScoreVariable_Configurable bonusScore;
  DestroyDominoVariable_Configurable destroyDomino;
  DynamicDifficultySettings_Configurable dynamicDifficulty;
  FreeDailyRewardVariable_Configurable freeDailyReward;
  GiveDominoesVariable_Configurable giveDominoes;
  GoldenTileVariable_Configurable goldenTile;
  OnboardingVariable_Configurable onboarding;
  DifficultyVariable_Configurable difficulty;
  MatchConfigs_Configurable matchConfigs;
  StealPointsVariable_Configurable stealPoints;
  EpicRaceRewardVarConfigurable epicRaceReward;
  EventsHubDataVariable_Configurable eventsHub;
  EndpointsConfigVariable endpoints;
};

// Answers the bus's request for a remote record by its type, with a pointer to its variable.
class RemoteRecordsService final : public RemoteConfigService {
 public:
  explicit RemoteRecordsService(RemoteRecords& records) : records_(records) {}
  std::any GetConfigByType(std::type_index type) override;

 private:
  RemoteRecords& records_;
};

}  // namespace foundation
