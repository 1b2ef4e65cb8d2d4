/*
 * Applies each move to the line of play and answers which moves fit. AddTileToTable settles on an
 * end, then PlaceFirst or PlaceAtEnd updates the end value, the placement record, the layout and
 * the arm, in that order, before telling the board. ApplySpinner is a separate later step that
 * starts the north and south arms, and IsSpinnerOpen holds those arms back until tiles lie on both
 * sides. The match tests and the search for the nearest end read the same ends and arms, so these
 * must change together.
 */
#include "rules/table.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

#include "engine/core/log.hpp"

namespace rules {
namespace {

// One board serves every table made without its own; sharing it works because the base methods do
// nothing or return zeros.
TableBoard& QuietBoard() {
  static TableBoard board;
  return board;
}

// Equal within float rounding, as two distances measured to the same tile are.
bool NearlyEqual(float a, float b) {
  // The second term keeps the tolerance above zero when both values are 0, where the strict
  // comparison below would otherwise call them different. At 500 the tolerance is about 0.0005.
  float tolerance =
      std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8.0f * std::numeric_limits<float>::denorm_min());
  return std::abs(a - b) < tolerance;
}

}  // namespace

Table::Table(bool isAllFives, bool dynamicBoardEnabled, engine::Random& random, TableBoard* board)
    : isAllFives_(isAllFives),
      dynamicBoardEnabled_(dynamicBoardEnabled),
      board_(board ? *board : QuietBoard()),
      helper_(*this, random) {
  Clear();
}

void Table::Clear() {
  ends_.fill(ETiles::NotSet);
  for (auto& path : paths_) path.clear();
  tilesOnTable_.clear();
  placed_.clear();
  spinner_ = nullptr;
  eastSpinnerCounter_ = westSpinnerCounter_ = 0;
}

void Table::AddTileToTable(const TileRef& tile, EDirection dir) {
  if (OnTable(*tile)) {
    engine::log::Warning("Rules", "A tile already on the table was placed again");
    return;
  }
  if (IsEmpty()) {
    PlaceFirst(tile);
  } else {
    if (dir == EDirection::NotSet) dir = FindClosestMatch(*tile);
    PlaceAtEnd(tile, dir);
  }
  // IsEmpty reads this list, so the tile joins it only after the branch above has told a first
  // tile from a later one.
  tilesOnTable_.push_back(tile);
  DisableGlowsOnTiles();
}

// The first tile has two open ends, so it starts both the east and the west arm: 3|5 opens 3 to
// the east and 5 to the west.
void Table::PlaceFirst(const TileRef& tile) {
  EDirection facing = tile->IsTableDoublet() ? kN : kW;
  ends_[Index(kE)] = tile->leftEnd;
  ends_[Index(kW)] = tile->rightEnd;
  placed_[tile.get()] = {.facing = facing};
  SetTilePosition(tile, nullptr, kW);
  paths_[Index(kE)].push_back(tile);
  paths_[Index(kW)].push_back(tile);
  board_.TilePlaced({tile.get(), facing, nullptr, kW, GetTilePosition(*tile)});
}

void Table::PlaceAtEnd(const TileRef& tile, EDirection dir) {
  auto& path = paths_[Index(dir)];
  const TileValue* previous = path.empty() ? nullptr : path.back().get();
  ETiles covered = ends_[Index(dir)];
  ends_[Index(dir)] = OuterValue(covered, *tile);
  // The end already holds its new value here, so the facing is read against the tile's outer half:
  // 5|2 laid east on a 5 is compared with 2 and faces east.
  EDirection facing = CheckEndMatchingDirection(*tile, dir);
  placed_[tile.get()] = {covered, ends_[Index(dir)], facing};
  SetTilePosition(tile, previous, dir);
  // The arm grows after the layout step because the layout helper tests the west arm's length,
  // which must not yet include this tile.
  path.push_back(tile);
  CountSides(*tile, dir);
  board_.TilePlaced({tile.get(), facing, previous, dir, GetTilePosition(*tile)});
}

// A doublet laid east or west before any spinner counts as the spinner: nothing lies beyond it yet,
// and the line behind it is one side already.
void Table::CountSides(const TileValue& tile, EDirection dir) {
  if (dir != kE && dir != kW) return;
  int& own = dir == kE ? eastSpinnerCounter_ : westSpinnerCounter_;
  int& other = dir == kE ? westSpinnerCounter_ : eastSpinnerCounter_;
  // After 3|5, a 5|5 laid east leaves east at 0 and west at 1, so one more tile to the east brings
  // both to 1. The test needs the north and south ends unset, so it has to run before
  // ApplySpinner.
  if (CheckIfTileIsSpinner(tile)) {
    own = 0;
    ++other;
  } else {
    ++own;
  }
}

// A 5|2 laid on a 5 opens 2, and a doublet opens its own value again. A tile whose left end
// differs opens that left end, with no check that its right end matches.
ETiles Table::OuterValue(ETiles end, const TileValue& tile) {
  return end == tile.leftEnd ? tile.rightEnd : tile.leftEnd;
}

EDirection Table::CheckEndMatchingDirection(const TileValue& tile, EDirection end) const {
  if (end == EDirection::NotSet) return EDirection::NotSet;
  bool vertical = end == kN || end == kS;
  if (tile.IsTableDoublet()) return vertical ? kE : kN;
  bool leftInside = End(end) == tile.leftEnd;
  switch (end) {
    case EDirection::East:
      return leftInside ? kW : kE;
    case EDirection::West:
      return leftInside ? kE : kW;
    case EDirection::North:
      return leftInside ? kS : kN;
    default:
      return leftInside ? kN : kS;
  }
}

EDirection Table::FacingOf(const TileValue& tile) const {
  auto at = placed_.find(&tile);
  return at == placed_.end() ? EDirection::NotSet : at->second.facing;
}

bool Table::CheckIfTileIsSpinner(const TileValue& tile) const {
  return isAllFives_ && tile.IsTableDoublet() && End(kN) == ETiles::NotSet && End(kS) == ETiles::NotSet;
}

// Unlike CheckIfTileIsSpinner, this wants the tile already laid. ApplySpinner sets the north and
// south ends, so while they stay set no second doublet can pass.
bool Table::CanApplySpinner(const TileValue& tile, int tilesLeftInHand) const {
  return isAllFives_ && tile.IsTableDoublet() && OnTable(tile) && GetMatch(kS) == ETiles::NotSet &&
         GetMatch(kN) == ETiles::NotSet && tilesLeftInHand > 0;
}

// The spinner stays in the arm it was laid on and also becomes the first tile of the north and
// south arms, so one tile can be the last of several arms at once.
void Table::ApplySpinner(const TileRef& tile) {
  spinner_ = tile;
  ends_[Index(kN)] = tile->leftEnd;
  ends_[Index(kS)] = tile->rightEnd;
  paths_[Index(kN)].push_back(tile);
  paths_[Index(kS)].push_back(tile);
}

// East is also the answer when no end fits. The strict comparisons let the earlier arm keep a tie,
// so with the quiet board, where every position is (0, 0), the first fitting arm of east, west,
// north and south wins.
EDirection Table::FindClosestMatch(const TileValue& tile) const {
  // The golden tile suits even the unset ends of an empty table, which have no tile to measure to.
  if (IsEmpty()) return kE;
  glm::vec2 from = board_.ScreenPosition(tile);
  auto distanceTo = [&](EDirection dir) { return glm::distance(from, board_.ScreenPosition(*Path(dir).back())); };
  float best = 10000.0f;
  EDirection answer = kE;
  if (IsEastEndMatchPossible(tile)) best = distanceTo(kE);
  for (EDirection dir : {kW, kN}) {
    bool fits = dir == kW ? IsWestEndMatchPossible(tile) : IsNorthEndMatchPossible(tile);
    if (fits && distanceTo(dir) < best) {
      best = distanceTo(dir);
      answer = dir;
    }
  }
  if (IsSouthEndMatchPossible(tile)) {
    float d = distanceTo(kS);
    if (d < best) {
      answer = kS;
      best = d;
    }
    // With no arm yet both ends are the spinner itself: a tile above it goes south. Screen y grows down.
    if (NearlyEqual(d, best) && from.y < board_.ScreenPosition(*Path(kS).back()).y) answer = kS;
  }
  return answer;
}

bool Table::IsMatchPossible(const TileRef& tile) const {
  if (IsEmpty()) return true;
  if (OnTable(*tile)) return false;
  return IsEastEndMatchPossible(*tile) || IsWestEndMatchPossible(*tile) || IsNorthEndMatchPossible(*tile) ||
         IsSouthEndMatchPossible(*tile);
}

// Tests the end alone: unlike the overload above, it neither accepts every tile on an empty table
// nor refuses one already laid.
bool Table::IsMatchPossible(const TileValue& tile, EDirection dir) const {
  switch (dir) {
    case EDirection::East:
      return IsEastEndMatchPossible(tile);
    case EDirection::West:
      return IsWestEndMatchPossible(tile);
    case EDirection::North:
      return IsNorthEndMatchPossible(tile);
    case EDirection::South:
      return IsSouthEndMatchPossible(tile);
    default:
      return false;
  }
}

// With 5|5 as first tile and spinner, a tile to the east gives counts 1 and 0 and the arms stay
// closed; one to the west then opens them.
bool Table::IsSpinnerOpen() const {
  return isAllFives_ && End(kN) != ETiles::NotSet && End(kS) != ETiles::NotSet && eastSpinnerCounter_ > 0 &&
         westSpinnerCounter_ > 0;
}

bool Table::CheckIfLeftIsMatchingSuit(const TileValue& tile, EDirection dir) const {
  if (IsEmpty()) return true;
  return dir != EDirection::NotSet && tile.leftEnd == End(dir);
}

bool Table::CheckIfRightIsMatchingSuit(const TileValue& tile, EDirection dir) const {
  if (IsEmpty()) return true;
  return dir != EDirection::NotSet && tile.rightEnd == End(dir);
}

// Searches all four ends, so a north or south value matches even while the spinner is still
// closed.
bool Table::CheckIfLeftIsMatchingSuit(const TileValue& tile) const {
  return IsEmpty() || std::ranges::find(ends_, tile.leftEnd) != ends_.end();
}

bool Table::CheckIfRightIsMatchingSuit(const TileValue& tile) const {
  return IsEmpty() || std::ranges::find(ends_, tile.rightEnd) != ends_.end();
}

MatchingTiles Table::GetMatchingTiles(const TileValue& tile, bool checkLeftEnd) const {
  ETiles value = checkLeftEnd ? tile.leftEnd : tile.rightEnd;
  auto lastIfMatching = [&](EDirection dir) { return End(dir) == value ? GetLastTileFromPath(dir) : nullptr; };
  return {lastIfMatching(kE), lastIfMatching(kW), lastIfMatching(kN), lastIfMatching(kS)};
}

ETiles Table::GetMatch(EDirection dir) const {
  switch (dir) {
    case EDirection::East:
      return End(kE);
    case EDirection::West:
      return End(kW);
    case EDirection::South:
      return End(kN);
    default:
      return End(kS);
  }
}

ETiles Table::End(EDirection dir) const { return dir == EDirection::NotSet ? ETiles::NotSet : ends_[Index(dir)]; }

TileRef Table::GetLastTileFromPath(EDirection dir) const {
  // Path indexes its array directly, so NotSet has to be ruled out before it is called.
  if (dir == EDirection::NotSet || Path(dir).empty()) return nullptr;
  return Path(dir).back();
}

// Shared tiles count once per arm: a lone spinner gives 1, 1, 1, 1, so the sum is not the number
// of tiles on the table.
std::array<int, 4> Table::GetPathsLenght() const {
  auto length = [&](EDirection dir) { return static_cast<int>(Path(dir).size()); };
  return {length(kE), length(kW), length(kN), length(kS)};
}

// Drops the empty entries but keeps repeats, so a spinner that ends several matching arms is
// listed once for each.
std::vector<TileRef> MatchingTiles::GetMatchingTiles() const {
  std::vector<TileRef> tiles;
  for (const TileRef& tile : {East, West, North, South}) {
    if (tile) tiles.push_back(tile);
  }
  return tiles;
}

}  // namespace rules
