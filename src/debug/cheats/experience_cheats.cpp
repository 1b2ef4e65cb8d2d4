#include "debug/cheats/experience_cheats.hpp"

#include <charconv>
#include <limits>

#include "engine/core/log.hpp"

namespace debug {

std::optional<int> ParseInteger(std::string_view text) {
  int value = 0;
  const auto* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) {
    engine::log::Error("Debug", "\"{}\" is not an integer", text);
    return std::nullopt;
  }
  return value;
}

void ExperienceCheats::AddExpFromText(std::string_view text) {
  const auto exp = ParseInteger(text);
  if (!exp) return;
  const int64_t total = int64_t{exp_.TotalXP()} + *exp;
  if (total < 0 || total > std::numeric_limits<int>::max()) {
    engine::log::Error("Debug", "{} experience would take the total out of range", *exp);
    return;
  }
  Gain(*exp);
}

void ExperienceCheats::InstantLevelUp() {
  // The level as the table gives it now, whether or not anything computed it yet.
  exp_.CalculateCurrentExpLevel();
  const int level = exp_.PlayerLevel();
  const int missing = exp_.TotalXpForLevel(level) - exp_.TotalXP();
  if (missing > 0) exp_.AddExp(missing, kSource);
  // Inside the table the level's end already counts as the next level; past it, one more point.
  if (exp_.PlayerLevel() == level) exp_.AddExp(1, kSource);
  if (exp_.PlayerLevel() == level) return;
  ui_.ClearAllPopups();
  exp_.ShowLevelUpPopup();
}

void ExperienceCheats::Gain(int exp) {
  const int before = exp_.PlayerLevel();
  exp_.AddExp(exp, kSource);
  if (exp_.PlayerLevel() == before) return;
  ui_.ClearAllPopups();
  exp_.ShowLevelUpPopup();
}

}  // namespace debug
