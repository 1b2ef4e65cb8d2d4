/*
 * Holds a round's start as cloned seats and copied hands, and clones the seats again for each
 * restart.
 */
#include "match/round_snapshot.hpp"

#include "opponents/player.hpp"

namespace match {

// The deck is shared through its pointer, not copied.
RoundSnapshot::RoundSnapshot(const opponents::Player& player, const opponents::Player& opponent,
                             std::shared_ptr<rules::Deck> deck, int startingPlayerId)
    : player_(player.CreatePlayerClone()),
      playerHand_(player.Tiles()),
      opponentHand_(opponent.Tiles()),
      opponent_(opponent.CreateOpponentClone()),
      deck_(std::move(deck)),
      startingPlayerId_(startingPlayerId) {}

const std::shared_ptr<opponents::Player>& RoundSnapshot::GetStartingPlayer() const {
  // An id other than the player's gives the opponent, with no check that it matches.
  return player_->Id() == startingPlayerId_ ? player_ : opponent_;
}

std::vector<std::shared_ptr<opponents::Player>> RoundSnapshot::RestoreSeats() const {
  return {player_->CreatePlayerClone(), opponent_->CreateOpponentClone()};
}

}  // namespace match
