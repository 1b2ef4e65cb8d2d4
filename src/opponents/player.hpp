// One seat of a match: the human (id 1) or the computer opponent (id 2). It owns the seat's hand as
// an ordered list of values, its match total and round points, and the per-round state of the hint
// and change-domino power-ups. The hand on screen follows through an optional hand view. The move
// operations are virtual: a plain seat answers at once with no tile, and the bot fills them in.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "board/hand_view.hpp"
#include "board/seat.hpp"
#include "engine/task/cancellation.hpp"
#include "engine/task/task.hpp"
#include "opponents/hand_queries.hpp"
#include "opponents/tiles_controller.hpp"
#include "rules/game_mode.hpp"

namespace opponents {

class DifficultyController;
class OpponentData;

// Whether the turn a move belongs to is still the match's current one. An empty check always is.
using TurnCheck = std::function<bool()>;

class Player : public board::Seat {
 public:
  // The human's seat.
  explicit Player(int id) : Player(id, nullptr, false) {}
  // A seat with an opponent's identity; the bot is such a seat with the bot flag.
  Player(int id, OpponentData* data) : Player(id, data, false) {}
  ~Player() override = default;
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  int SummaryPoints = 0;

  int Id() const override { return playerId_; }
  bool IsBotPlayer() const override { return isBotPlayer_; }
  OpponentData* GetOpponentData() const { return opponentData_; }
  int Points() const { return points_; }
  int RoundPoints() const { return roundPoints_; }
  bool AllFivesWinner() const { return allFivesWinner_; }
  void SetAllFivesWinner(bool winner) { allFivesWinner_ = winner; }
  bool HintPowerupUsed() const { return hintPowerupUsed_; }
  bool IsWaitingForChangeDomino() const { return isWaitingForChangeDomino_; }
  const rules::TileRef& TileToChange() const { return tileToChange_; }

  // The view may be null; it must outlive its use by this seat.
  void SetHand(board::HandView* view) { view_ = view; }
  board::HandView* HandView() const { return view_; }
  const std::vector<rules::TileRef>& Tiles() const override { return tiles_; }

  // Arguments are pointers so that the bot's coroutines keep them by value. A move whose turn has
  // been superseded (`stillCurrent` false after a wait) lays and draws nothing more and answers null.
  virtual engine::Task<rules::TileRef> MakeMove(TilesController* tiles, engine::CancellationToken token);
  virtual engine::Task<rules::TileRef> MakeMove(rules::EMode mode, TilesController* tiles,
                                                DifficultyController* difficulty, engine::CancellationToken token,
                                                TurnCheck stillCurrent = {});
  virtual engine::Task<> SimulateMove(TilesController* tiles, engine::CancellationToken token);
  // `opponentBonesFromBoneyard` is the match's count of the bot's boneyard draws.
  virtual engine::Task<rules::TileRef> DrawFromBoneyard(int* opponentBonesFromBoneyard, TilesController* tiles,
                                                        rules::Deck* deck, DifficultyController* difficulty,
                                                        engine::CancellationToken token, TurnCheck stillCurrent = {});

  void AddPoints(int points);
  // Either total may go below zero.
  void RemovePoints(int points);
  void DebugSetPoints(int points) { AddPoints(points); }
  void NewRound();

  std::vector<rules::TileRef> GetAvailableMoves(const rules::Table& table) const;
  rules::TileRef CheckIfMoveAvailable(const rules::Table& table) const;
  int GetHighestDoublet() const { return opponents::GetHighestDoublet(tiles_); }
  rules::TileRef GetHighestDoubletTile() const { return opponents::GetHighestDoubletTile(tiles_); }
  rules::TileRef CheckIfDoubletInHand(rules::ETiles value) const;
  int GetHighestRank() const { return opponents::GetHighestRank(tiles_); }
  rules::TileRef GetHighestRankTile() const { return opponents::GetHighestRankTile(tiles_); }
  rules::TileRef GetTileWithRank(int rank) const { return opponents::GetTileWithRank(tiles_, rank); }
  // Null for an empty hand.
  rules::TileRef GetLastTile() const { return tiles_.empty() ? nullptr : tiles_.back(); }

  // Appends without a new layout.
  void AddTilesToHand(const std::vector<rules::TileRef>& tiles);
  // Removes the tile if held and lays the rest out again with its animation.
  void RemoveTileFromHand(const rules::TileRef& tile) override;
  // The round is over: the hand empties and its tiles shrink away on screen.
  void ClearHand() override;
  // Empties the list and hands its tiles over; their views stay where they are.
  std::vector<rules::TileRef> TakeTiles() { return std::exchange(tiles_, {}); }
  // Removes `toRemove` if held and appends `toAdd`, without a new layout.
  void SwitchTilesInHand(const rules::TileRef& toRemove, const rules::TileRef& toAdd);
  // Without a view it completes at once.
  engine::Task<> FlyAndSortTilesInHand(std::vector<rules::TileRef> tiles, engine::CancellationToken token, float time,
                                       float delay, bool enableInput);
  void SortTiles(float delay, bool instant);

  // Dimming leaves the golden tile as it is; undimming everything includes it.
  void FadeOutTiles();
  void FadeInMatchingTiles(const rules::Table& table);
  void FadeInAllTiles();

  // Marks the hint as used this round and shows it on this seat's best tile, which it returns (null
  // when nothing fits).
  rules::TileRef UseHintPowerup(rules::EMode mode, TilesController& tiles);
  void UseChangeDominoPowerup() { isWaitingForChangeDomino_ = true; }
  void CancelChangeDominoPowerup() { isWaitingForChangeDomino_ = false; }
  // Takes only an ordinary tile of this hand, and only while the change waits; anything else is
  // ignored and the change goes on waiting.
  void SelectTileToChange(rules::TileRef tile);
  void DropTile();

  // A fresh seat with the same id, identity and total; everything else starts anew.
  std::unique_ptr<Player> CreatePlayerClone() const;
  // The same for the opponent's seat, flagged as the bot. The bot returns a bot.
  virtual std::unique_ptr<Player> CreateOpponentClone() const;

 protected:
  Player(int id, OpponentData* data, bool isBot) : playerId_(id), opponentData_(data), isBotPlayer_(isBot) {}

  void SetPoints(int points) { points_ = points; }
  std::vector<rules::TileRef>& MutableTiles() { return tiles_; }

 private:
  board::HandView* view_ = nullptr;
  std::vector<rules::TileRef> tiles_;
  int playerId_;
  OpponentData* opponentData_;
  bool isBotPlayer_;
  int points_ = 0;
  int roundPoints_ = 0;
  bool allFivesWinner_ = false;
  bool hintPowerupUsed_ = false;
  bool isWaitingForChangeDomino_ = false;
  rules::TileRef tileToChange_;
};

}  // namespace opponents
