#include "board/themes.hpp"

#include <charconv>

namespace board {

std::optional<int> ThemeNumber(const std::string& itemId) {
  const size_t first = itemId.find('_');
  if (first == std::string::npos) return std::nullopt;
  const size_t end = std::min(itemId.find('_', first + 1), itemId.size());
  const char* begin = itemId.data() + first + 1;
  int number = 0;
  auto [at, error] = std::from_chars(begin, itemId.data() + end, number);
  if (error != std::errc() || at != itemId.data() + end || at == begin) return std::nullopt;
  // Themes count from 1; there is no theme 0 or below to load.
  if (number < 1) return std::nullopt;
  return number;
}

}  // namespace board
