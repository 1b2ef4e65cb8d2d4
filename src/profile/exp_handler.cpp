/*
 * Turns the experience total into a level and the two figures of its bar. AddExp stores the new
 * total, then CalculateCurrentExpLevel walks the table's spans and keeps the figures that LevelExp
 * and NextLevelExp return until the next computation. Showing the popup is left to the caller.
 */
#include "profile/exp_handler.hpp"

#include "engine/core/log.hpp"

namespace profile {

ExpHandler::ExpHandler(const foundation::MatchConfigs_Configurable& matchConfigs, Stored stored,
                       foundation::UISystem& ui, foundation::UIStateBase& levelUpState,
                       const platform::WallClock& clock)
    : matchConfigs_(matchConfigs), stored_(stored), ui_(ui), levelUpState_(levelUpState), clock_(clock) {}

void ExpHandler::AddExp(int exp, std::string_view) {
  // The total goes in first, because the computation reads it back from the stored variable.
  stored_.expTotal.SetValue(stored_.expTotal.Value() + exp);
  CalculateCurrentExpLevel();
  stored_.lastGainedXp.SetValue(clock_.Utc());
}

void ExpHandler::CalculateCurrentExpLevel() {
  const auto& table = MatchConfig().expConfigs;
  // Without a table the stored level and the last bar figures stay as they were.
  if (table.empty()) return;
  const int total = stored_.expTotal.Value();
  const int n = static_cast<int>(table.size());
  int level = 0;
  int before = 0;  // the sum of the spans of the levels below entry k
  for (int k = 0; k < n && level == 0; ++k) {
    levelExp_ = total - before;
    // With spans of 100 and 200, a total of 100 is already level 2 with an empty bar, and 150 is
    // level 2 with 50 of 200.
    if (total < before + table[k].exp) {
      nextLevelExp_ = table[k].exp;
      level = k + 1;
    }
    before += table[k].exp;
  }
  if (level == 0) {
    const int step = table.back().exp;
    if (total == before || step <= 0) {
      level = n;
      levelExp_ = nextLevelExp_ = step;
    } else {
      // Past the table a total on a step's boundary stays at the lower level with a full bar.
      const int m = (total - before + step - 1) / step;
      // With the same spans, a total of 500 gives m = 1, level 3 with 200 of 200; 501 gives m = 2,
      // level 4 with 1 of 200.
      level = n + m;
      nextLevelExp_ = step;
      levelExp_ = total - before - (m - 1) * step;
    }
  }
  // Longer remote spans can bring the computed level below the stored one, which is then kept.
  if (level > stored_.achievedLevel.Value()) stored_.achievedLevel.SetValue(level);
}

// Computes afresh, so reading the fill can also raise the stored level.
float ExpHandler::ProgressBarFill() {
  CalculateCurrentExpLevel();
  if (nextLevelExp_ == 0) return 0;
  return static_cast<float>(levelExp_) / static_cast<float>(nextLevelExp_);
}

void ExpHandler::ShowLevelUpPopup() {
  engine::log::Info("Profile", "Level up");
  levelUpState_.Activate();
  OnLevelUp.Invoke();
}

bool ExpHandler::IsLevelUpActive() const { return ui_.CurrentState() == &levelUpState_; }

int ExpHandler::TotalExpForLevel(int level) const {
  const auto& table = MatchConfig().expConfigs;
  int sum = 0;
  for (int k = 0; k < level && k < static_cast<int>(table.size()); ++k) sum += table[k].exp;
  return sum;
}

int ExpHandler::TotalXpForLevel(int level) const {
  const auto& table = MatchConfig().expConfigs;
  const int n = static_cast<int>(table.size());
  if (level <= 0) return 0;
  if (level <= n) return TotalExpForLevel(level);
  // The last span comes out as the difference of two sums, which is 0 for an empty table. Spans of
  // 100 and 200 put the end of level 4 at 300 + 2 * 200 = 700.
  const int last = TotalExpForLevel(n) - TotalExpForLevel(n - 1);
  const int total = TotalExpForLevel(n) + (level - n) * last;
  return total < 0 ? 0 : total;
}

}  // namespace profile
