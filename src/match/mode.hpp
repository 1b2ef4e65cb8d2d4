// One game mode: its rule switches and its target score. The target comes from a remote list and a
// remote index into it, or from the league room of a league match.
#pragma once

#include <optional>

#include "foundation/remote/configurable.hpp"
#include "foundation/remote/records.hpp"
#include "rules/game_mode.hpp"

namespace match {

using rules::EMode;

// The room of a league match; it plays to its own winning score.
struct LeagueRoomData {
  int score_win = 0;
};

class DominoesMode {
 public:
  // A target the player can reach when the remote list is empty or unusable.
  static constexpr int kFallbackScoreToWin = 100;

  DominoesMode(EMode mode, bool isBoneyardAvailable, bool isSpinnerAvailable,
               const foundation::IntArrayVariable_Configurable& scoresToWin,
               const foundation::IntVariable_Configurable& scoreIndex);

  EMode Mode() const { return mode_; }
  bool IsBoneyardAvailable() const { return isBoneyardAvailable_; }
  bool IsSpinnerAvailable() const { return isSpinnerAvailable_; }
  const std::vector<int>& ScoresToWin() const { return scoresToWin_.Value(); }
  // An index outside the list takes its nearest entry; a target below 1 is no target.
  int CurrentScoreToWin() const;

  std::optional<LeagueRoomData> CurrentLeagueRoomData;

 private:
  EMode mode_;
  bool isBoneyardAvailable_;
  bool isSpinnerAvailable_;
  const foundation::IntArrayVariable_Configurable& scoresToWin_;
  const foundation::IntVariable_Configurable& scoreIndex_;
};

}  // namespace match
