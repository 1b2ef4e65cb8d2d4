/*
 * Decides whether a tile fits an open value and whether two tiles carry the same pair of ends.
 */
#include "rules/tile_value.hpp"

namespace rules {

bool TileValue::IsSuit(ETiles suit) const {
  return leftEnd == suit || rightEnd == suit || IsGolden() || suit == ETiles::Golden;
}

bool TileValue::HasEndsOf(const TileValue& other) const {
  return (leftEnd == other.leftEnd && rightEnd == other.rightEnd) ||
         (leftEnd == other.rightEnd && rightEnd == other.leftEnd);
}

}  // namespace rules
