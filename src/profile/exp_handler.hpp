// The player's experience and level. The match-reward record's experience table gives the span of
// each level; past the table every level takes the last entry's span. The stored level only rises.
#pragma once

#include <string_view>

#include "engine/core/event.hpp"
#include "foundation/remote/records.hpp"
#include "foundation/ui/ui_state.hpp"
#include "foundation/variables/serializers.hpp"
#include "platform/wall_clock.hpp"

namespace profile {

class ExpHandler {
 public:
  struct Stored {
    foundation::IntVariable& expTotal;
    foundation::IntVariable& achievedLevel;
    foundation::DateTimeVariable& lastGainedXp;
  };

  ExpHandler(const foundation::MatchConfigs_Configurable& matchConfigs, Stored stored, foundation::UISystem& ui,
             foundation::UIStateBase& levelUpState, const platform::WallClock& clock);

  const foundation::MatchConfig& MatchConfig() const { return matchConfigs_.Value(); }
  int PlayerLevel() const { return stored_.achievedLevel.Value(); }
  int TotalXP() const { return stored_.expTotal.Value(); }
  // Experience within the current level and the level's span, as of the last computation.
  int LevelExp() const { return levelExp_; }
  int NextLevelExp() const { return nextLevelExp_; }
  platform::CalendarTime LastGainedXp() const { return stored_.lastGainedXp.Value(); }

  // `source` names where the experience came from; callers report it themselves.
  void AddExp(int exp, std::string_view source);
  void CalculateCurrentExpLevel();
  // The fill of the current level's bar, 0 to 1; 0 when the level has no span.
  float ProgressBarFill();
  void ShowLevelUpPopup();
  bool IsLevelUpActive() const;
  // The sum of the first `level` spans, stopping at the end of the table.
  int TotalExpForLevel(int level) const;
  // The total at which `level` is completed, extended past the table by the last span.
  int TotalXpForLevel(int level) const;

  // Raised each time the level-up popup is shown.
  engine::Event<> OnLevelUp;

 private:
  const foundation::MatchConfigs_Configurable& matchConfigs_;
  Stored stored_;
  foundation::UISystem& ui_;
  foundation::UIStateBase& levelUpState_;
  const platform::WallClock& clock_;
  int levelExp_ = 0;
  int nextLevelExp_ = 0;
};

}  // namespace profile
