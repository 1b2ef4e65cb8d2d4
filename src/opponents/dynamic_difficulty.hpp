// Watches whether the human is struggling (a run of rounds lost, many boneyard draws) and, when so,
// lets the next deal come from a remote list of prepared deals. Its counters are stored, so they
// survive restarts of the app. The human's draws and the round summaries feed it; the match
// settings ask it at every deal that no onboarding or redraw deal takes first.
#pragma once

#include <string>
#include <vector>

#include "foundation/remote/records.hpp"
#include "rules/game_mode.hpp"

namespace opponents {

// The stored counters, under their storage keys.
struct DynamicDifficultyVariables {
  explicit DynamicDifficultyVariables(foundation::VariableRegistry& registry);

  foundation::IntVariable roundsLostInRow;
  foundation::IntVariable boneyardPullsLastRound;
  foundation::IntArrayVariable roundsResults;  // oldest first: 1 for a round won, 0 for a round lost
};

class DynamicDifficultyHelper {
 public:
  // `currentRound` is the player's count of rounds; `enabled` the remote switch of the feature.
  DynamicDifficultyHelper(const foundation::RecordVariable<foundation::DynamicDifficultySettings>& settings,
                          const foundation::IntVariable& currentRound, DynamicDifficultyVariables& counters,
                          const foundation::BoolVariable& enabled);

  int RoundsLostInRow() const { return counters_.roundsLostInRow.Value(); }

  // Once per tile the human draws.
  void BoneyardUsed();
  void RoundWon();
  void RoundLost();
  void ResetRounds();
  void ResetBoneyardPulls();
  void ResetAll();
  void SetArray(foundation::IntArrayVariable& array, int wasMatchWon);

  bool IsDynamicDifficultyConditionMet() const;
  bool IsBoneyardConditionMet() const;
  bool IsRoundsLostConditionMet() const;
  const std::vector<std::string>& GetSeeds(rules::EMode mode) const;
  float GetOpponentBoneyardLuckiness() const { return Settings().opponent_boneyard_luckiness; }
  // "won" or "lose" per stored result, oldest first, joined with commas.
  std::string GetRoundsLookBack() const;

 private:
  const foundation::DynamicDifficultySettings& Settings() const { return settings_.Value(); }

  const foundation::RecordVariable<foundation::DynamicDifficultySettings>& settings_;
  const foundation::IntVariable& currentRound_;
  DynamicDifficultyVariables& counters_;
  const foundation::BoolVariable& enabled_;
};

}  // namespace opponents
