// What the open ends are worth, now and if a given tile were laid at each end.
#include <algorithm>

#include "rules/table.hpp"

namespace rules {

// An east or west end counts both halves of a doublet once `minTilesForDoublet` tiles lie on the
// table; a north or south arm counts only once it holds a tile beyond the open spinner.
int Table::Contribution(EDirection dir, int minTilesForDoublet) const {
  const auto& path = Path(dir);
  int value = Pips(End(dir));
  bool endIsDoublet = !path.empty() && path.back()->IsTableDoublet();
  if (dir == kE || dir == kW) {
    return endIsDoublet && TilesOnTableCount() >= minTilesForDoublet ? 2 * value : value;
  }
  if (path.size() <= 1 || !IsSpinnerOpen()) return 0;
  return endIsDoublet ? 2 * value : value;
}

int Table::SumOfAllEnds() const {
  return SumOfEnds(Contribution(kE, 2), Contribution(kW, 2), Contribution(kN, 2), Contribution(kS, 2));
}

// Negative ends (unset or golden) never subtract.
int Table::SumOfEnds(int east, int west, int north, int south) const {
  int sum = std::max(east, 0) + std::max(west, 0);
  if (IsSpinnerOpen()) sum += std::max(north, 0) + std::max(south, 0);
  return sum;
}

// The value that would face outward at `dir`, doubled for a doublet.
int Table::PreviewValue(const TileValue& tile, EDirection dir) const {
  EDirection facing = CheckEndMatchingDirection(tile, dir);
  bool takesLeft = (dir == kE && facing == kE) || (dir == kW && facing == kW) || (dir == kN && facing == kN) ||
                   (dir == kS && facing == kS);
  int value = Pips(takesLeft ? tile.leftEnd : tile.rightEnd);
  bool vertical = dir == kN || dir == kS;
  bool doubled = tile.IsTableDoublet() && (vertical ? TilesOnTableCount() > 1 : !IsEmpty());
  return doubled ? 2 * value : value;
}

std::vector<AllFivesPoints> Table::CalculatePoints(const TileValue& selectedTile) const {
  std::array<int, 4> current{};  // indexed by direction
  for (EDirection dir : {kN, kE, kS, kW}) current[Index(dir)] = Contribution(dir, 1);
  std::vector<AllFivesPoints> previews;
  for (EDirection dir : {kE, kW, kN, kS}) {
    bool vertical = dir == kN || dir == kS;
    // An empty arm has no end tile to show a preview on, as for the golden tile on an empty table.
    if (Path(dir).empty() || !selectedTile.IsSuit(End(dir)) || (vertical && !IsSpinnerOpen())) continue;
    auto ends = current;
    ends[Index(dir)] = PreviewValue(selectedTile, dir);
    int points = SumOfEnds(ends[Index(kE)], ends[Index(kW)], ends[Index(kN)], ends[Index(kS)]);
    const TileValue& endTile = *Path(dir).back();
    previews.push_back({board_.AllFivesPointPosition(endTile, dir), points, dir, board_.Rotation(endTile)});
    if (points == 0 || points % 5 != 0) board_.MarkNotScoring(endTile);
  }
  return previews;
}

}  // namespace rules
