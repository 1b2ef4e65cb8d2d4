/*
 * Cuts collection pictures out of theme textures by narrowing their UV ranges, without copying
 * texels, and reads theme numbers from item ids.
 */
#include "board/themes.hpp"

#include <algorithm>
#include <charconv>

namespace board {

engine::SpriteFrame TileThemePicture(const engine::SpriteFrame& faces) {
  engine::SpriteFrame domino = faces;
  const glm::vec2 span = faces.uvMax - faces.uvMin;
  // The left half and the middle half of the height: faces of 512 by 1024 give a domino of 256 by
  // 512.
  domino.uvMin = faces.uvMin + span * glm::vec2(0, 0.25f);
  domino.uvMax = faces.uvMin + span * glm::vec2(0.5f, 0.75f);
  domino.size = {faces.size.x * 0.5f, faces.size.y * 0.5f};
  domino.border = glm::vec4(0);
  return domino;
}

engine::SpriteFrame TableThemePicture(const engine::SpriteFrame& table) {
  engine::SpriteFrame square = table;
  const glm::vec2 span = table.uvMax - table.uvMin;
  const float side = std::min(table.size.x, table.size.y);
  // An empty frame goes back unchanged, since the next step divides by its size.
  if (side <= 0) return table;
  square.uvMax = table.uvMin + span * glm::vec2(side / table.size.x, side / table.size.y);
  square.size = glm::vec2(side);
  square.border = glm::vec4(0);
  return square;
}

std::optional<int> ThemeNumber(const std::string& itemId) {
  const size_t first = itemId.find('_');
  if (first == std::string::npos) return std::nullopt;
  // Without a second underscore the number runs to the end: tile_3 and tile_3_x both give 3,
  // tile_3x gives none.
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
