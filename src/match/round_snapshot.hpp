// The starting position of a round, taken right after the deal so that the round can be played
// again: copies of both seats with their match totals, the values of both hands and the starter.
#pragma once

#include <memory>
#include <vector>

#include "rules/deck.hpp"
#include "rules/tile_value.hpp"

namespace opponents {
class Player;
}

namespace match {

class RoundSnapshot {
 public:
  RoundSnapshot(const opponents::Player& player, const opponents::Player& opponent, std::shared_ptr<rules::Deck> deck,
                int startingPlayerId);

  const std::shared_ptr<opponents::Player>& GetPlayer() const { return player_; }
  const std::shared_ptr<opponents::Player>& GetOpponent() const { return opponent_; }
  rules::Deck& GetDeck() const { return *deck_; }
  const std::vector<rules::TileRef>& GetPlayerHand() const { return playerHand_; }
  const std::vector<rules::TileRef>& GetOpponentHand() const { return opponentHand_; }
  const std::shared_ptr<opponents::Player>& GetStartingPlayer() const;

  // Fresh seats with the totals of the deal, the human's first, for a restart. Handing out new
  // copies each time keeps the kept copies at the deal, so points scored before a restart are never
  // carried into the replayed round, however often it is restarted.
  std::vector<std::shared_ptr<opponents::Player>> RestoreSeats() const;

 private:
  std::shared_ptr<opponents::Player> player_;
  std::vector<rules::TileRef> playerHand_;
  std::vector<rules::TileRef> opponentHand_;
  std::shared_ptr<opponents::Player> opponent_;
  std::shared_ptr<rules::Deck> deck_;
  int startingPlayerId_;
};

}  // namespace match
