// The table's own account of its consistency, for tests and checked runs.
#include <fmt/format.h>

#include <unordered_map>

#include "rules/table.hpp"

namespace rules {
namespace {

// The table is indexed by the number behind EDirection, so its order must follow North = 0 to
// NotSet = 4; West = 3 gives "west".
const char* Name(EDirection dir) {
  constexpr const char* kNames[] = {"north", "east", "south", "west", "unset"};
  return kNames[static_cast<int>(dir)];
}

}  // namespace

// Returns the first broken rule as text, or an empty string when all hold. Later checks lean on
// earlier ones, so their order matters.
std::string Table::CheckInvariants() const {
  std::unordered_map<const TileValue*, int> seen;
  for (const auto& tile : tilesOnTable_) {
    if (++seen[tile.get()] > 1) return "a tile is on the table twice";
    if (!placed_.contains(tile.get())) return "a tile on the table has no placement";
    if (!FindTilePosition(*tile)) return "a tile on the table has no position";
  }
  // Each tile is known by now to be distinct and placed, so a size difference can only come from
  // extra placements.
  if (placed_.size() != tilesOnTable_.size()) return "a placement outlived its tile";
  if (tilePosIndex_.size() != tilesPos_.size()) return "the layout index disagrees with the layout";
  // Both arms are empty, or both begin with the same tile object; a lone tile therefore sits in
  // both.
  if (Path(kE).empty() != Path(kW).empty() || (!Path(kE).empty() && Path(kE).front() != Path(kW).front())) {
    return "the east and west arms do not share their first tile";
  }
  if (spinner_ && (!isAllFives_ || Path(kN).empty() || Path(kN).front() != spinner_ || Path(kS).empty() ||
                   Path(kS).front() != spinner_)) {
    return "the spinner does not start the north and south arms";
  }
  if (!spinner_ && (!Path(kN).empty() || !Path(kS).empty())) return "a north or south arm without a spinner";
  std::unordered_map<const TileValue*, int> inArms;
  for (EDirection dir : kArms) {
    // The shared first tile and the spinner's own place in the vertical arms are counted once.
    bool skipFirst = dir == kW || dir == kN || dir == kS;
    // With one tile on the table, east counts it and west skips it, giving 1.
    for (size_t i = skipFirst ? 1 : 0; i < Path(dir).size(); ++i) ++inArms[Path(dir)[i].get()];
    if (auto problem = CheckPath(dir); !problem.empty()) return problem;
  }
  for (const auto& [tile, count] : inArms) {
    if (count != 1 || !seen.contains(tile)) return "a tile lies in no arm, in two, or off the table";
  }
  // Every counted tile was found in `seen` above, so equal sizes mean the two sets match.
  if (inArms.size() != seen.size()) return "a tile on the table lies in no arm";
  if (eastSpinnerCounter_ < 0 || westSpinnerCounter_ < 0) return "a side counter is negative";
  return {};
}

// Returns an empty string when the stored end value agrees with the arm's last tile.
std::string Table::CheckPath(EDirection dir) const {
  const auto& path = Path(dir);
  ETiles end = End(dir);
  if (path.empty() != (end == ETiles::NotSet)) return fmt::format("the {} end and its arm disagree", Name(dir));
  if (path.empty()) return {};
  const TileValue& last = *path.back();
  bool ok = true;
  if (path.size() > 1) {
    ok = end == placed_.at(&last).outer;
  } else if (dir == kN || dir == kS) {
    // Here the arm holds just its starting tile: north must show its left end, south its right.
    ok = end == (dir == kN ? last.leftEnd : last.rightEnd);
  } else {
    // The shared first tile opens its own ends, or, once promoted, the value it was laid against.
    ok = end == last.leftEnd || end == last.rightEnd || end == placed_.at(&last).covered;
  }
  return ok ? std::string{} : fmt::format("the {} end is not the outer value of its last tile", Name(dir));
}

}  // namespace rules
