// The computer opponent's seat. Its AI level decides move by move between the rule-based choice
// and a plain move (the first tile of its hand that fits); its boneyard luck decides draw by draw
// whether it takes a tile that fits, with a fitting tile guaranteed after five that did not. Online
// it also shows a little thinking by shaking a tile or two before its move.
#pragma once

#include "engine/core/random.hpp"
#include "foundation/sound/audio_controller.hpp"
#include "opponents/player.hpp"

namespace opponents {

class BotPlayer : public Player {
 public:
  // A tile and the end it goes to.
  struct Move {
    rules::TileRef tile;
    rules::EDirection direction = rules::EDirection::NotSet;
  };

  // The audio controller may be null (a headless run); both must outlive the seat.
  BotPlayer(int id, OpponentData* data, engine::Random& random, foundation::AudioController* audio = nullptr);

  // Waits a moment, then lays its chosen tile and returns it. Null when nothing fits, when the
  // match was left during the wait or when the turn is no longer current.
  engine::Task<rules::TileRef> MakeMove(rules::EMode mode, TilesController* tiles, DifficultyController* difficulty,
                                        engine::CancellationToken token, TurnCheck stillCurrent = {}) override;
  engine::Task<> SimulateMove(TilesController* tiles, engine::CancellationToken token) override;
  // Draws one tile at a time until one fits, and returns the first fitting tile of the hand; null
  // when the boneyard is or runs empty first, or when the turn is over.
  engine::Task<rules::TileRef> DrawFromBoneyard(int* opponentBonesFromBoneyard, TilesController* tiles,
                                                rules::Deck* deck, DifficultyController* difficulty,
                                                engine::CancellationToken token, TurnCheck stillCurrent = {}) override;
  std::unique_ptr<Player> CreateOpponentClone() const override;

  // The move without its wait: the difficulty roll between the rules and a plain move, and the
  // placement. No tile when nothing in the hand fits.
  static Move ChooseMove(rules::EMode mode, Hand hand, const rules::Table& table, DifficultyController& difficulty);
  // The end where the open-end sum becomes the largest non-zero multiple of five, the first of
  // North, East, South, West on a tie; NotSet (the closest fitting end) when no end gives one.
  static rules::EDirection CheckBestTilePlacement(const rules::TileValue& tile, const rules::Table& table);
  // The boneyard tile the next draw takes, or null when a random draw decides; `unluckyDraws`
  // counts the draws that took a tile that does not fit.
  static rules::TileRef PickBoneyardTile(const rules::Deck& deck, const rules::Table& table, bool lucky,
                                         int& unluckyDraws);

 private:
  engine::Task<> DrawOne(rules::TileRef tile, engine::CancellationToken token);

  engine::Random& random_;
  foundation::AudioController* audio_;
};

}  // namespace opponents
