/*
 * Settles the target score of a match by trying the league room, then the remote list, then a
 * fixed fallback.
 */
#include "match/mode.hpp"

#include <algorithm>

namespace match {

DominoesMode::DominoesMode(EMode mode, bool isBoneyardAvailable, bool isSpinnerAvailable,
                           const foundation::IntArrayVariable_Configurable& scoresToWin,
                           const foundation::IntVariable_Configurable& scoreIndex)
    : mode_(mode),
      isBoneyardAvailable_(isBoneyardAvailable),
      isSpinnerAvailable_(isSpinnerAvailable),
      scoresToWin_(scoresToWin),
      scoreIndex_(scoreIndex) {}

int DominoesMode::CurrentScoreToWin() const {
  if (CurrentLeagueRoomData && CurrentLeagueRoomData->score_win > 0) return CurrentLeagueRoomData->score_win;
  const auto& scores = ScoresToWin();
  if (scores.empty()) return kFallbackScoreToWin;
  // The empty check above has to come first, since clamp needs a top index of at least 0. With
  // three scores, index 5 gives entry 2 and -1 gives entry 0.
  int index = std::clamp(scoreIndex_.Value(), 0, static_cast<int>(scores.size()) - 1);
  return scores[index] > 0 ? scores[index] : kFallbackScoreToWin;
}

}  // namespace match
