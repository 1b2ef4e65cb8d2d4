// The line of play of one round: the placed tiles in four arms growing out from the centre, their
// open ends, the spinner of All Fives, where a tile may go, and what the open ends score. It also
// keeps the state of the remove-domino power-up. Tiles are known by their value objects.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/random.hpp"
#include "rules/table_board.hpp"
#include "rules/table_helper.hpp"
#include "rules/table_records.hpp"
#include "rules/tile_value.hpp"

namespace rules {

class Table {
 public:
  // The arm a new tile would come too close to, and that arm's direction.
  struct CollisionData {
    std::vector<TileRef> path;
    EDirection moveDirection = EDirection::NotSet;
  };
  // One end tile's highlight while a tile is dragged.
  struct EndGlow {
    TileRef tile;
    bool green = false;
  };

  static constexpr int kCollisionTries = 100;
  // Centres closer than this, in table units, are a collision.
  static constexpr float kCollisionDistance = 4.8f;

  // `dynamicBoardEnabled` turns on collision handling of the layout outside All Fives; `random`
  // draws the layout's run lengths.
  Table(bool isAllFives, bool dynamicBoardEnabled, engine::Random& random, TableBoard* board = nullptr);
  // The layout helper refers back to its table.
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  void Clear();

  bool IsAllFives() const { return isAllFives_; }
  bool DynamicBoardEnabled() const { return dynamicBoardEnabled_; }
  const std::vector<TileRef>& TilesOnTable() const { return tilesOnTable_; }
  int TilesOnTableCount() const { return static_cast<int>(tilesOnTable_.size()); }
  const TileRef& Spinner() const { return spinner_; }
  bool IsWaitingForTileRemove() const { return isWaitingForTileRemove_; }
  const TileRef& TileToRemove() const { return tileToRemove_; }
  void SetTileToRemove(TileRef tile) { tileToRemove_ = std::move(tile); }
  int EastSpinnerCounter() const { return eastSpinnerCounter_; }
  int WestSpinnerCounter() const { return westSpinnerCounter_; }

  // Callers place only where IsMatchPossible agrees; NotSet means the closest fitting end.
  void AddTileToTable(const TileRef& tile, EDirection dir);
  // How a tile would face at an end, read against that end's current value.
  EDirection CheckEndMatchingDirection(const TileValue& tile, EDirection end) const;
  EDirection CheckEastEndMatchingDirection(const TileValue& t) const { return CheckEndMatchingDirection(t, kE); }
  EDirection CheckWestEndMatchingDirection(const TileValue& t) const { return CheckEndMatchingDirection(t, kW); }
  EDirection CheckNorthEndMatchingDirection(const TileValue& t) const { return CheckEndMatchingDirection(t, kN); }
  EDirection CheckSouthEndMatchingDirection(const TileValue& t) const { return CheckEndMatchingDirection(t, kS); }
  EDirection FacingOf(const TileValue& tile) const;

  bool CheckIfTileIsSpinner(const TileValue& tile) const;
  // Whether a just-placed tile becomes the spinner; a doublet that empties its player's hand does not.
  bool CanApplySpinner(const TileValue& tile, int tilesLeftInHand) const;
  void ApplySpinner(const TileRef& tile);
  EDirection FindClosestMatch(const TileValue& tile) const;

  bool IsMatchPossible(const TileRef& tile) const;
  bool IsMatchPossible(const TileValue& tile, EDirection dir) const;
  bool IsEastEndMatchPossible(const TileValue& tile) const { return tile.IsSuit(End(kE)); }
  bool IsWestEndMatchPossible(const TileValue& tile) const { return tile.IsSuit(End(kW)); }
  bool IsNorthEndMatchPossible(const TileValue& tile) const { return IsSpinnerOpen() && tile.IsSuit(End(kN)); }
  bool IsSouthEndMatchPossible(const TileValue& tile) const { return IsSpinnerOpen() && tile.IsSuit(End(kS)); }
  bool IsSpinnerOpen() const;
  // Plain pip tests: the golden rules do not apply, and an empty table suits any end.
  bool CheckIfLeftIsMatchingSuit(const TileValue& tile, EDirection dir) const;
  bool CheckIfRightIsMatchingSuit(const TileValue& tile, EDirection dir) const;
  bool CheckIfLeftIsMatchingSuit(const TileValue& tile) const;
  bool CheckIfRightIsMatchingSuit(const TileValue& tile) const;
  MatchingTiles GetMatchingTiles(const TileValue& tile, bool checkLeftEnd) const;

  // The open value of an end, with North and South crossed: South reads the north end.
  ETiles GetMatch(EDirection dir) const;
  // The open value of an end as named.
  ETiles End(EDirection dir) const;
  const std::vector<TileRef>& Path(EDirection dir) const { return paths_[Index(dir)]; }
  TileRef GetLastTileFromPath(EDirection dir) const;
  // Lengths of the east, west, north and south arms.
  std::array<int, 4> GetPathsLenght() const;

  int SumOfAllEnds() const;
  int SumOfEnds(int east, int west, int north, int south) const;
  // One preview per end the tile suits, East, West, North, South; ends that would not score are marked.
  std::vector<AllFivesPoints> CalculatePoints(const TileValue& selectedTile) const;

  void UseRemoveTilePowerup();
  void CancelRemoveTilePowerup();
  // Takes an end tile off and gives its end back the value it covered. Refuses any other tile.
  bool RemoveTile(const TileRef& tile);
  void RemoveTilePowerupUsed();
  bool IsRemovable(const TileValue& tile) const;

  // The layout. Entries stay in placement order and outlive removed tiles; a tile on the table
  // always has one.
  const TilePositionOnTable& GetTilePosition(const TileValue& tile) const;
  const TilePositionOnTable* FindTilePosition(const TileValue& tile) const;
  const std::vector<std::pair<TileRef, TilePositionOnTable>>& TilePositions() const { return tilesPos_; }
  std::optional<CollisionData> CheckForCollision(const TilePositionOnTable& tilePos,
                                                 const TileValue* lastTileInPath) const;
  // Lays an arm out again from its second tile on, reporting every tile to the board.
  void RedrawPath(const std::vector<TileRef>& path, EDirection moveDirection, int tryIndex);
  // Re-lays the arm holding the spinner when the spinner sits on a turn; true when it did.
  bool CorrectSpinnerPosIfNeeded();
  // Placed tiles whose position still collided after every try.
  int UnresolvedCollisions() const { return unresolvedCollisions_; }
  TableHelper& Helper() { return helper_; }

  // The end tiles that light up green when `selected` is picked up: the last tile of every arm
  // whose end it suits, the north and south ends whether or not the spinner is open.
  std::vector<TileRef> GlowMatchingTilesEnd(const TileValue& selected) const;
  // The highlights while `selected` is dragged and `closest` is FindClosestMatch's answer: the
  // nearest fitting end is green, the other fitting ends go off, except that the spinner standing
  // alone at the north and south ends is left as it is. One entry per tile, in arm order.
  std::vector<EndGlow> ClosestMatchGlows(const TileValue& selected, EDirection closest) const;
  void DisableGlowsOnTiles() { board_.DisableGlows(); }

  // Every tile once, each arm's end the outer value of its last tile, every placed tile laid out.
  // Empty when all hold.
  std::string CheckInvariants() const;

 private:
  static constexpr EDirection kN = EDirection::North, kE = EDirection::East, kS = EDirection::South,
                              kW = EDirection::West;
  static constexpr std::array kArms{kE, kW, kN, kS};
  static constexpr int Index(EDirection dir) { return static_cast<int>(dir); }
  // The value an end takes when a tile is laid on it: the tile's other end.
  static ETiles OuterValue(ETiles end, const TileValue& tile);

  // What each placed tile covered and opened, so that taking it off restores the end exactly.
  struct Placed {
    ETiles covered = ETiles::NotSet;
    ETiles outer = ETiles::NotSet;
    EDirection facing = EDirection::NotSet;
  };

  bool IsEmpty() const { return tilesOnTable_.empty(); }
  bool OnTable(const TileValue& tile) const { return placed_.contains(&tile); }
  bool LastIs(EDirection dir, const TileValue& tile) const {
    return !Path(dir).empty() && Path(dir).back().get() == &tile;
  }
  void PlaceFirst(const TileRef& tile);
  void PlaceAtEnd(const TileRef& tile, EDirection dir);
  void CountSides(const TileValue& tile, EDirection dir);
  int Contribution(EDirection dir, int minTilesForDoublet) const;
  int PreviewValue(const TileValue& tile, EDirection dir) const;
  void RemoveSharedFirst();
  void SetRemovableEnds(bool removable);
  std::string CheckPath(EDirection dir) const;
  void SetTilePosition(const TileRef& tile, const TileValue* lastTileInPath, EDirection moveDirection);
  void StoreTilePosition(const TileRef& tile, const TilePositionOnTable& position);
  bool InPath(EDirection dir, const TileValue& tile) const;
  bool Neighbours(const TileValue& a, const TileValue& b) const;
  std::optional<CollisionData> CheckLaidTilesForCollision() const;

  bool isAllFives_;
  bool dynamicBoardEnabled_;
  TableBoard& board_;
  TableHelper helper_;
  std::vector<std::pair<TileRef, TilePositionOnTable>> tilesPos_;
  std::unordered_map<const TileValue*, size_t> tilePosIndex_;
  int unresolvedCollisions_ = 0;
  std::vector<TileRef> tilesOnTable_;
  std::array<ETiles, 4> ends_{};
  std::array<std::vector<TileRef>, 4> paths_;
  std::unordered_map<const TileValue*, Placed> placed_;
  int eastSpinnerCounter_ = 0;
  int westSpinnerCounter_ = 0;
  TileRef spinner_;
  bool isWaitingForTileRemove_ = false;
  TileRef tileToRemove_;
};

}  // namespace rules
