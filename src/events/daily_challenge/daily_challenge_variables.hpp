// The daily challenge's stored progress and its remote tuning, made before the saved progress
// loads. The progress keeps, per local day, the three steps won, whether the day was bought and
// whether its completion reward was collected, and per month the gift boxes opened.
#pragma once

#include <array>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/remote/configurable.hpp"
#include "foundation/remote/records.hpp"

namespace events {

struct DailyChallengeDayRecord {
  std::array<int, 3> progress{};
  bool bought = false;
  bool completionCollected = false;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DailyChallengeDayRecord, progress, bought, completionCollected)

struct DailyChallengeProgress {
  // By day key ("2027-01-04").
  std::map<std::string, DailyChallengeDayRecord> days;
  // Gift boxes opened, by month key ("2027-01").
  std::map<std::string, int> giftsOpened;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DailyChallengeProgress, days, giftsOpened)

struct DailyChallengeVariables {
  DailyChallengeVariables(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote);

  foundation::RecordVariable<DailyChallengeProgress> progress;
  // Home's tutorial has pointed at the challenge's tile.
  foundation::BoolVariable tutorialShown;
  foundation::BoolVariable_Configurable enabled;
  foundation::IntVariable_Configurable unlockLevel;
  foundation::IntVariable_Configurable rewardCoins;
  foundation::IntVariable_Configurable cost;
  // Multiplies every reward of the challenge, and its cost.
  foundation::IntVariable_Configurable knobSource;
  foundation::FloatVariable_Configurable knobSink;
  foundation::RewardVariable_Configurable completionReward;
  foundation::MultipleRewardsVariable_Configurable giftBoxes;
  // The shares of the month's cups that the first three gift bars take, in percent.
  foundation::IntArrayVariable_Configurable giftSplits;
  // Seconds before the plain collect shows beside the multiplying video.
  foundation::FloatVariable_Configurable collectAppearDelay;
  foundation::IntVariable_Configurable adsMultiplier;
  // The opponent's AI level for each of the day's three steps.
  foundation::IntArrayVariable_Configurable aiLevels;
};

}  // namespace events
