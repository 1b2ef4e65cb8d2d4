// The seats' view of the board: the table and the boneyard draws of the board's controller, behind
// the small interface that the seats and the bot declare.
#pragma once

#include "board/tiles_controller.hpp"
#include "opponents/tiles_controller.hpp"

namespace match {

class BoardTiles : public opponents::TilesController {
 public:
  explicit BoardTiles(board::DominoesTilesController& board) : board_(board) {}

  rules::Table& GetTable() override { return board_.Table(); }
  std::vector<rules::TileRef> DrawTilesFromDeck(rules::Deck& deck, int amount) override {
    return board_.DrawTilesFromDeck(deck, amount);
  }

 private:
  board::DominoesTilesController& board_;
};

}  // namespace match
