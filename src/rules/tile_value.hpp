// One domino as the match knows it: two ends, each a pip count or a marker. A value is a reference
// object: the object itself is the identity of one domino for a round, so lists of values compare
// pointers, never pips.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace rules {

// The value of one tile end. Pip sums add the numbers; the negative markers never count in a sum.
enum class ETiles : int32_t { Golden = -2, NotSet = -1, None = 0, One, Two, Three, Four, Five, Six };

// The direction of a tile, a table end or an arm. NotSet asks the table for the closest fitting end.
enum class EDirection : int32_t { North = 0, East = 1, South = 2, West = 3, NotSet = 4 };

constexpr int Pips(ETiles end) { return static_cast<int>(end); }

constexpr std::string_view Name(ETiles end) {
  switch (end) {
    case ETiles::Golden:
      return "Golden";
    case ETiles::NotSet:
      return "NotSet";
    case ETiles::None:
      return "None";
    case ETiles::One:
      return "One";
    case ETiles::Two:
      return "Two";
    case ETiles::Three:
      return "Three";
    case ETiles::Four:
      return "Four";
    case ETiles::Five:
      return "Five";
    case ETiles::Six:
      return "Six";
  }
  return "NotSet";
}

class TileValue {
 public:
  TileValue() = default;
  TileValue(ETiles left, ETiles right) : leftEnd(left), rightEnd(right) {}
  // Copying would make a second domino with the same pips, which is never what a caller means.
  TileValue(const TileValue&) = delete;
  TileValue& operator=(const TileValue&) = delete;

  bool IsGolden() const { return leftEnd == ETiles::Golden && rightEnd == ETiles::Golden; }
  // Compares the ends only, so the golden value and an unset 0-0 are doublets too.
  bool IsDoublet() const { return leftEnd == rightEnd; }
  // A doublet as the table counts it: the golden tile is none.
  bool IsTableDoublet() const { return IsDoublet() && !IsGolden(); }
  // The golden tile fits anything, and anything fits a golden end.
  bool IsSuit(ETiles suit) const;
  // The same two ends in either order.
  bool HasEndsOf(const TileValue& other) const;

  ETiles leftEnd = ETiles::None;
  ETiles rightEnd = ETiles::None;
};

using TileRef = std::shared_ptr<TileValue>;

inline TileRef MakeTile(ETiles left, ETiles right) { return std::make_shared<TileValue>(left, right); }
inline TileRef MakeTile(int left, int right) { return MakeTile(static_cast<ETiles>(left), static_cast<ETiles>(right)); }
inline TileRef MakeGoldenTile() { return MakeTile(ETiles::Golden, ETiles::Golden); }

}  // namespace rules
