// One game mode: its rule switches and its target score. The target comes from a remote list and a
// remote index into it, or from the league room of a league match.
#pragma once

#include <optional>

#include "foundation/remote/configurable.hpp"
#include "foundation/remote/records.hpp"
#include "rules/game_mode.hpp"

namespace match {

using rules::EMode;

// One room of a league, as the remote leagues record lists it: the level it opens at, its entry fee
// in coins, the coins and experience of a won and a lost match, and the target score its matches play
// to. The last five are kept from the record; nothing reads them but the casual multiplier's query.
struct LeagueRoomData {
  int min_level = 0;
  int cost = 0;
  foundation::LeagueReward reward;
  foundation::LeagueReward reward_xp;
  int score_win = 0;
  bool mercy_rule = false;
  bool sandbag_penalty = false;
  int64_t brenik_multiplier_per_ad = 1;
  int64_t brenik_multiplier_shop = 1;
  int64_t brenik_multiplier_leveup = 1;
  int64_t brenik_multiplier_powerup = 1;
  int64_t brenik_multiplier_casual = 1;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LeagueRoomData, min_level, cost, reward, reward_xp, score_win,
                                                mercy_rule, sandbag_penalty, brenik_multiplier_per_ad,
                                                brenik_multiplier_shop, brenik_multiplier_leveup,
                                                brenik_multiplier_powerup, brenik_multiplier_casual)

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
