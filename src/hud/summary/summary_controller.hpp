// The entry of every summary: the match hands it the record of the round or match just played, and
// it opens the round-end, match-won or match-lost screen. It keeps the record that those screens show,
// shared with them, so that a record's once-only steps stay done however often a screen reopens.
#pragma once

#include <memory>

#include "foundation/ui/ui_state.hpp"
#include "match/match_services.hpp"

namespace hud {

class DominoesSummaryController : public match::SummaryScreens {
 public:
  struct States {
    foundation::UIStateBase& roundEndState;
    foundation::UIStateBase& wonState;
    foundation::UIStateBase& lostState;
  };

  explicit DominoesSummaryController(States states) : states_(states) {}

  void SetMatchSummary(bool isGameWon, match::SummaryData data, match::SummaryData::ESummary summaryType) override;
  void SetRoundSummary(bool isRoundWon, match::SummaryData data);

  bool IsCurrentGameWon() const { return isWon_; }
  // The record shown now; none before the first summary or after ClearCurrentData.
  const std::shared_ptr<match::SummaryData>& GetCurrentSummaryData() const { return currentData_; }
  void ClearCurrentData();
  // Whether a state is one of the three summary screens.
  bool IsSummaryState(const foundation::UIStateBase* state) const;

 private:
  States states_;
  bool isWon_ = false;
  std::shared_ptr<match::SummaryData> currentData_;
};

}  // namespace hud
