/*
 * Puts each record in a new shared object before it activates a screen's state, so a screen that
 * reads it on opening finds the new one.
 */
#include "hud/summary/summary_controller.hpp"

namespace hud {

void DominoesSummaryController::SetMatchSummary(bool isGameWon, match::SummaryData data,
                                                match::SummaryData::ESummary summaryType) {
  data.SummaryType = summaryType;
  data.RewardCollected = false;
  isWon_ = isGameWon;
  currentData_ = std::make_shared<match::SummaryData>(std::move(data));
  if (summaryType == match::SummaryData::ESummary::RoundEnd) {
    states_.roundEndState.Activate();
  } else if (isGameWon) {
    states_.wonState.Activate();
  } else {
    states_.lostState.Activate();
  }
}

// Unlike SetMatchSummary, this keeps the record's own type and reward flag.
void DominoesSummaryController::SetRoundSummary(bool isRoundWon, match::SummaryData data) {
  isWon_ = isRoundWon;
  currentData_ = std::make_shared<match::SummaryData>(std::move(data));
  states_.roundEndState.Activate();
}

void DominoesSummaryController::ClearCurrentData() {
  // Only this reference is dropped; a screen still holding the record keeps it alive.
  currentData_.reset();
  isWon_ = false;
}

bool DominoesSummaryController::IsSummaryState(const foundation::UIStateBase* state) const {
  // States are compared by address, so null gives false.
  return state == &states_.roundEndState || state == &states_.wonState || state == &states_.lostState;
}

}  // namespace hud
