/*
 * Works out the centre, facing and step of the next tile of an arm from the tile before it.
 * NextTilePosition asks GetNextDirection for the step, then turns the facing by GetMoveDir and
 * moves the centre by GetNextPosition. Facings, earlier positions and the spinner come from the
 * table, while run counters and sequence places live here. Each request for a direction uses up
 * part of a run, so it must be made once per tile laid; DynamicAdjust restarts an arm before it is
 * laid again.
 */
#include "rules/table_helper.hpp"

#include <cmath>

#include "rules/table.hpp"

namespace rules {
namespace {

constexpr auto kN = EDirection::North, kE = EDirection::East, kS = EDirection::South, kW = EDirection::West;

struct TurnCorrection {
  EDir from, to;
  glm::vec3 added, afterDoublet;
};

// Where a tile goes when its arm turns: beside the outer half of the previous tile, and shifted
// again when that tile is a doublet lying across the arm.
constexpr TurnCorrection kTurnCorrections[] = {
    {EDir::Top, EDir::Right, {-1, 1, 0}, {2, -1, 0}},    {EDir::Top, EDir::Left, {1, 1, 0}, {-2, -1, 0}},
    {EDir::Bottom, EDir::Right, {-1, -1, 0}, {2, 1, 0}}, {EDir::Bottom, EDir::Left, {1, -1, 0}, {-2, 1, 0}},
    {EDir::Right, EDir::Bottom, {1, 1, 0}, {-1, -2, 0}}, {EDir::Right, EDir::Top, {1, -1, 0}, {-1, 2, 0}},
    {EDir::Left, EDir::Top, {-1, -1, 0}, {1, 2, 0}},     {EDir::Left, EDir::Bottom, {-1, 1, 0}, {1, -2, 0}},
    {EDir::None, EDir::Top, {0, 1, 0}, {0, 0, 0}},       {EDir::None, EDir::Bottom, {0, -1, 0}, {0, 0, 0}},
};

}  // namespace

// Only stores the table reference, as the table is still being constructed at this point. The arms
// draw in a fixed order, so reordering them changes which arm gets which random run.
TableHelper::TableHelper(const Table& table, engine::Random& random) : table_(table), random_(random) {
  for (EDirection arm : {kE, kW, kS, kN}) counters_[Arm(arm)] = DrawRun(2, 4);
}

// The tile's facing must already be recorded, and the previous tile must already have a position.
TilePositionOnTable TableHelper::NextTilePosition(const TileValue& tile, const TileValue* lastTileInPath,
                                                  EDirection moveDirection) {
  EDirection facing = table_.FacingOf(tile);
  if (!lastTileInPath) return {{startPos_.x, startPos_.y, kTilePlaneZ}, facing, EDir::None};
  const TilePositionOnTable& previous = table_.GetTilePosition(*lastTileInPath);
  EDir next = GetNextDirection(moveDirection, *lastTileInPath);
  int turns = GetMoveDir(moveDirection, next);
  // Facings count quarter turns from North as 0: a tile facing East (1) on the east arm, laid
  // towards Top, adds 3 and ends at 4 % 4 = 0, North.
  auto turned = static_cast<EDirection>((static_cast<int>(facing) + turns) % 4);
  glm::vec3 position = previous.Position + GetNextPosition(tile, *lastTileInPath, next, previous.MoveDir);
  position.z = kTilePlaneZ;
  return {position, turned, next};
}

EDir TableHelper::GetNextDirection(EDirection moveDir, const TileValue& lastTileInPath) {
  // This comes before the countdown because it may lengthen the very run being counted.
  if (table_.Spinner().get() == &lastTileInPath) NoteSpinner(moveDir);
  int arm = Arm(moveDir);
  // A counter of 3 lays two more tiles straight on; the third brings it to 0, draws a new run and
  // is itself the first tile in the new direction.
  if (--counters_[arm] <= 0) {
    counters_[arm] = DrawRun(minTurn_, maxTurn_);
    pathIndexes_[arm] = (pathIndexes_[arm] + 1) % 4;
  }
  return Sequence(moveDir)[pathIndexes_[arm]];
}

// How the spinner lies decides the north and south sequences, and past it the east and west runs
// are one tile longer.
void TableHelper::NoteSpinner(EDirection arm) {
  if (arm == kE || arm == kW) ++counters_[Arm(arm)];
  EDir s = table_.GetTilePosition(*table_.Spinner()).MoveDir;
  // A doublet lies across its run, so on a run going up or down the spinner lies sideways and the
  // north and south arms must leave it to the right and left.
  isSpinnerRotated_ = s == EDir::Top || s == EDir::Bottom;
  mirrorNorthSouthPaths_ = (arm == kW && s == EDir::Left) || (arm == kE && s == EDir::Right);
  if (arm == kW && (s == EDir::Left || s == EDir::Right) && table_.Path(kW).size() >= 6) {
    // Nothing in this class clears the flag again, so later calls to DynamicAdjust keep using the
    // longer runs.
    forceExtraLongPaths_ = true;
  }
}

const TableHelper::Turns& TableHelper::Sequence(EDirection arm) const {
  switch (arm) {
    case EDirection::East:
      return kEastPathTurns;
    case EDirection::West:
      return kWestPathTurns;
    case EDirection::North:
      return isSpinnerRotated_ ? kNorthAltPathTurns : mirrorNorthSouthPaths_ ? kNorthPathTurnsMirror : kNorthPathTurns;
    default:
      return isSpinnerRotated_ ? kSouthAltPathTurns : mirrorNorthSouthPaths_ ? kSouthPathTurnsMirror : kSouthPathTurns;
  }
}

int TableHelper::GetMoveDir(EDirection dir, EDir moveDir) {
  // Rows by arm (North, East, South, West), columns Left, Right, Top, Bottom.
  static constexpr int kTurns[4][4] = {{1, 3, 0, 2}, {0, 2, 3, 1}, {3, 1, 2, 0}, {2, 0, 1, 3}};
  // None is 0 and has no column, so it must return before the subtraction below.
  if (dir == EDirection::NotSet || moveDir == EDir::None) return 0;
  return kTurns[static_cast<int>(dir)][static_cast<int>(moveDir) - 1];
}

glm::vec3 TableHelper::GetNextPosition(const TileValue& tile, const TileValue& lastTile, EDir dir, EDir lastTileDir) {
  // A doublet reaches 1 unit along its arm instead of 2, so centres lie 4 apart for two plain
  // tiles, 3 with one doublet and 2 with two.
  float length = kTileLength - (tile.IsTableDoublet() ? 1.0f : 0.0f) - (lastTile.IsTableDoublet() ? 1.0f : 0.0f);
  glm::vec3 offset{};
  if (dir == EDir::Right) offset = {length, 0, 0};
  if (dir == EDir::Left) offset = {-length, 0, 0};
  if (dir == EDir::Top) offset = {0, length, 0};
  if (dir == EDir::Bottom) offset = {0, -length, 0};
  if (dir == lastTileDir) return offset;
  for (const TurnCorrection& turn : kTurnCorrections) {
    if (turn.from != lastTileDir || turn.to != dir) continue;
    // For plain tiles turning from Right to Top, (0, 4) plus (1, -1) gives (1, 3). After a doublet
    // it is (0, 3) plus (1, -1) plus (-1, 2), which is (0, 4). A pair with no entry keeps the
    // straight offset.
    offset += turn.added;
    if (lastTile.IsTableDoublet()) offset += turn.afterDoublet;
  }
  return offset;
}

// The upper bound grows with the index, from 3 at index 0 to 8 at index 5. The bounds are shared
// by all arms and last until SetTurnsDefault, which leaves the counters as they are.
void TableHelper::DynamicAdjust(EDirection moveDir, int index) {
  minTurn_ = 2;
  maxTurn_ = index + 3;
  int arm = Arm(moveDir);
  pathIndexes_[arm] = 0;
  if (moveDir == kN || moveDir == kS) {
    counters_[arm] = forceExtraLongPaths_ ? 5 : DrawRun(2, index + 3);
    return;
  }
  counters_[arm] = DrawRun(2, index + 3);
  int& turns = moveDir == kE ? eastTurns_ : westTurns_;
  ++turns;
  // The count covers every adjustment of this arm so far, so the extra tile comes from the third
  // one on.
  if (turns > 2 && forceExtraLongPaths_) ++counters_[arm];
}

void TableHelper::SetTurnsDefault() {
  minTurn_ = minTurnDefault_;
  maxTurn_ = maxTurnDefault_;
}

bool TableHelper::KeepsRotationWhenRelaid(int tryIndex, float distanceToTarget, float angleDegrees) {
  // Truncation lets 10.9 degrees pass as 10, while 11 does not.
  return tryIndex <= 0 && distanceToTarget <= 0.01f && std::trunc(angleDegrees) <= 10.0f;
}

}  // namespace rules
