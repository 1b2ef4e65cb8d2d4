// Where the tiles of the line of play lie, in table units: each arm snakes out from the first tile in
// straight runs of a random length with right-angle turns, following a fixed cyclic sequence of
// directions per arm. The helper keeps each arm's turn state; the table stores the results.
#pragma once

#include <array>
#include <glm/vec3.hpp>

#include "engine/core/random.hpp"
#include "rules/tile_value.hpp"

namespace rules {

class Table;

// The direction in which a tile is laid from the previous tile of its arm, in the table's plane.
enum class EDir : int32_t { None = 0, Left = 1, Right = 2, Top = 3, Bottom = 4 };

// One entry of the table's layout: the centre (z is always the tile plane), the final facing, which
// keys the tile's rotation on screen, and the step from the previous tile (None for the first).
struct TilePositionOnTable {
  glm::vec3 Position{0.0f, 0.0f, -0.5f};
  EDirection Direction = EDirection::NotSet;
  EDir MoveDir = EDir::None;
};

class TableHelper {
 public:
  using Turns = std::array<EDir, 4>;

  static constexpr float kTilePlaneZ = -0.5f;
  // A tile is 4 units long and 2 wide.
  static constexpr float kTileLength = 4.0f;
  static constexpr float kTileWidth = 2.0f;

  TableHelper(const Table& table, engine::Random& random);

  TilePositionOnTable NextTilePosition(const TileValue& tile, const TileValue* lastTileInPath,
                                       EDirection moveDirection);
  // Advances the arm's turn state.
  EDir GetNextDirection(EDirection moveDir, const TileValue& lastTileInPath);
  // Quarter turns to add to a tile's placement facing when it is laid in `moveDir` on arm `dir`.
  static int GetMoveDir(EDirection dir, EDir moveDir);
  // Offset from the previous tile's centre (z 0); a doublet lies across its arm.
  static glm::vec3 GetNextPosition(const TileValue& tile, const TileValue& lastTile, EDir dir, EDir lastTileDir);
  // Restarts an arm's sequence with longer runs before it is laid out again.
  void DynamicAdjust(EDirection moveDir, int index);
  void SetTurnsDefault();

  // A re-laid tile keeps its rotation on the first try when it already stands where it goes and
  // turns by at most 10 whole degrees.
  static bool KeepsRotationWhenRelaid(int tryIndex, float distanceToTarget, float angleDegrees);

  bool ForceExtraLongPaths() const { return forceExtraLongPaths_; }
  bool MirrorNorthSouthPaths() const { return mirrorNorthSouthPaths_; }
  bool IsSpinnerRotated() const { return isSpinnerRotated_; }
  // Tiles the arm still lays before its next turn.
  int TurnCounter(EDirection arm) const { return counters_[Arm(arm)]; }
  void SetTurnCounter(EDirection arm, int value) { counters_[Arm(arm)] = value; }

 private:
  static constexpr int Arm(EDirection dir) { return static_cast<int>(dir); }
  void NoteSpinner(EDirection arm);
  const Turns& Sequence(EDirection arm) const;
  int DrawRun(int min, int max) { return random_.Range(min, max); }

  static constexpr Turns kEastPathTurns{EDir::Left, EDir::Top, EDir::Right, EDir::Top};
  static constexpr Turns kWestPathTurns{EDir::Right, EDir::Bottom, EDir::Left, EDir::Bottom};
  static constexpr Turns kSouthPathTurns{EDir::Top, EDir::Right, EDir::Top, EDir::Left};
  static constexpr Turns kNorthPathTurns{EDir::Bottom, EDir::Left, EDir::Bottom, EDir::Right};
  static constexpr Turns kNorthPathTurnsMirror{EDir::Bottom, EDir::Right, EDir::Bottom, EDir::Left};
  static constexpr Turns kSouthPathTurnsMirror{EDir::Top, EDir::Left, EDir::Top, EDir::Right};
  static constexpr Turns kNorthAltPathTurns{EDir::Right, EDir::Top, EDir::Right, EDir::Top};
  static constexpr Turns kSouthAltPathTurns{EDir::Left, EDir::Bottom, EDir::Left, EDir::Bottom};

  const Table& table_;
  engine::Random& random_;
  glm::vec3 startPos_{0.0f, 0.0f, 0.0f};
  // Per arm, indexed by EDirection: the tiles left in the current run and the place in the sequence.
  std::array<int, 4> counters_{};
  std::array<int, 4> pathIndexes_{};
  bool mirrorNorthSouthPaths_ = false;
  bool forceExtraLongPaths_ = false;
  int eastTurns_ = 0;
  int westTurns_ = 0;
  bool isSpinnerRotated_ = false;
  int minTurnDefault_ = 2;
  int maxTurnDefault_ = 4;
  int minTurn_ = 2;
  int maxTurn_ = 4;
};

}  // namespace rules
