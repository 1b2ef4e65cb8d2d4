/*
 * Keeps stored counts of lost rounds and boneyard draws and compares them with remote thresholds
 * to tell whether the human needs an easier deal. The event methods only write the counters, and
 * the condition methods only read them, so callers decide when a run ends by calling the resets.
 * The settings are read anew at each check, so changed thresholds apply to counts already stored.
 */
#include "opponents/dynamic_difficulty.hpp"

namespace opponents {
namespace {

foundation::StoredVariable::Identity Named(const char* key) { return {.name = key, .key = key}; }

}  // namespace

// The counters are stored under these strings, so a renamed key no longer finds the value saved
// before.
DynamicDifficultyVariables::DynamicDifficultyVariables(foundation::VariableRegistry& registry)
    : roundsLostInRow(registry, Named("dd_rounds_lost_in_row"), 0),
      boneyardPullsLastRound(registry, Named("dd_boneyard_pulls_last_round"), 0),
      roundsResults(registry, Named("dd_rounds_results"), {}) {}

DynamicDifficultyHelper::DynamicDifficultyHelper(
    const foundation::RecordVariable<foundation::DynamicDifficultySettings>& settings,
    const foundation::IntVariable& currentRound, DynamicDifficultyVariables& counters,
    const foundation::BoolVariable& enabled)
    : settings_(settings), currentRound_(currentRound), counters_(counters), enabled_(enabled) {}

void DynamicDifficultyHelper::BoneyardUsed() {
  counters_.boneyardPullsLastRound.SetValue(counters_.boneyardPullsLastRound.Value() + 1);
}

// Only records the result; the run of lost rounds stays as it is until ResetRounds clears it.
void DynamicDifficultyHelper::RoundWon() { SetArray(counters_.roundsResults, 1); }

void DynamicDifficultyHelper::RoundLost() {
  counters_.roundsLostInRow.SetValue(counters_.roundsLostInRow.Value() + 1);
  SetArray(counters_.roundsResults, 0);
}

void DynamicDifficultyHelper::ResetRounds() { counters_.roundsLostInRow.SetValue(0); }
void DynamicDifficultyHelper::ResetBoneyardPulls() { counters_.boneyardPullsLastRound.SetValue(0); }

void DynamicDifficultyHelper::ResetAll() {
  ResetBoneyardPulls();
  ResetRounds();
}

void DynamicDifficultyHelper::SetArray(foundation::IntArrayVariable& array, int wasMatchWon) {
  // Works on a copy and writes it back whole. With a look-back of 3, adding 1 to [1, 0, 0] drops
  // the oldest entry and stores [0, 0, 1]. The empty check protects the erase when the look-back
  // is 0 or less.
  auto results = array.Value();
  // One entry at most goes, so a list that grew under a longer look-back shrinks step by step.
  if (!results.empty() && static_cast<int>(results.size()) >= Settings().lookback_games) results.erase(results.begin());
  results.push_back(wasMatchWon);
  array.SetValue(std::move(results));
  array.ForceSerialize();
}

bool DynamicDifficultyHelper::IsDynamicDifficultyConditionMet() const {
  // The switch and the unlock round are both required, after which either sign of struggling is
  // enough. With unlock_round 5, round 4 still gives false and round 5 goes on to the counters.
  if (!enabled_.Value() || currentRound_.Value() < Settings().unlock_round) return false;
  return IsBoneyardConditionMet() || IsRoundsLostConditionMet();
}

bool DynamicDifficultyHelper::IsBoneyardConditionMet() const {
  return counters_.boneyardPullsLastRound.Value() >= Settings().boneyard_pulls;
}

bool DynamicDifficultyHelper::IsRoundsLostConditionMet() const {
  // The same setting that limits the result list serves here as the length of the losing run; a
  // run equal to it already counts.
  return counters_.roundsLostInRow.Value() >= Settings().lookback_games;
}

const std::vector<std::string>& DynamicDifficultyHelper::GetSeeds(rules::EMode mode) const {
  switch (mode) {
    case rules::EMode::AllFives:
      return Settings().allfives_seed;
    case rules::EMode::Block:
      return Settings().block_seed;
    case rules::EMode::Draw:
      break;
  }
  // Reached by Draw and by any value outside the enumerators, so a list is returned in every case.
  return Settings().draw_seed;
}

std::string DynamicDifficultyHelper::GetRoundsLookBack() const {
  std::string text;
  for (int result : counters_.roundsResults.Value()) {
    // A comma goes in only once there is text before it: [1, 0, 0] becomes "won,lose,lose", and no
    // results give an empty string.
    if (!text.empty()) text += ',';
    text += result > 0 ? "won" : "lose";
  }
  return text;
}

}  // namespace opponents
