/*
 * Turns a cup's name into its picture by reading the race number and the place out of the text,
 * then picking a row by race and a column by place. A name that departs from the pattern gives
 * null.
 */
#include "events/races/cups.hpp"

#include <array>
#include <charconv>

#include "art/sprites.hpp"

namespace events {
namespace {
using Finishes = std::array<const engine::SpriteFrame*, 4>;
namespace cups = art::races::cups;
const std::array<Finishes, 6> kShapes{{
    {&cups::shape_1_1, &cups::shape_1_2, &cups::shape_1_3, &cups::shape_1_4},
    {&cups::shape_2_1, &cups::shape_2_2, &cups::shape_2_3, &cups::shape_2_4},
    {&cups::shape_3_1, &cups::shape_3_2, &cups::shape_3_3, &cups::shape_3_4},
    {&cups::shape_4_1, &cups::shape_4_2, &cups::shape_4_3, &cups::shape_4_4},
    {&cups::shape_5_1, &cups::shape_5_2, &cups::shape_5_3, &cups::shape_5_4},
    {&cups::shape_6_1, &cups::shape_6_2, &cups::shape_6_3, &cups::shape_6_4},
}};

// Reads a number up to `end` or the end of the text; false when there is none.
bool ReadNumber(std::string_view& text, int& value) {
  // A number too large for an int counts as no number. A minus sign is read, so Find's range test
  // has to turn negatives away.
  const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || rest == text.data()) return false;
  text.remove_prefix(size_t(rest - text.data()));
  return true;
}
}  // namespace

const engine::SpriteFrame* CupsHandler::Find(std::string_view name) {
  constexpr std::string_view kPrefix = "cup_";
  if (!name.starts_with(kPrefix)) return nullptr;
  name.remove_prefix(kPrefix.size());
  int design = 0, place = 0;
  if (!ReadNumber(name, design) || !name.starts_with('_')) return nullptr;
  name.remove_prefix(1);
  if (!ReadNumber(name, place) || !name.empty()) return nullptr;
  if (design < 1 || design > TotalTrophies || place < 1 || place > 4) return nullptr;
  // Race numbers wrap over the six rows: "cup_7_2" gives row 6 % 6 = 0 and column 1, which is
  // shape_1_2.
  return kShapes[size_t(design - 1) % kShapes.size()][size_t(place - 1)];
}

const engine::SpriteFrame& CupsHandler::Medal() { return art::races::place_badge; }

}  // namespace events
