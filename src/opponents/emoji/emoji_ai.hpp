// The computer opponent's emoji: a bubble now and then at the moments a person would react, so that
// an online opponent passes for a real one. Lives for one match. Offline the opponent never reacts,
// since the human's panel reports emoji as off there.
#pragma once

#include "engine/core/random.hpp"
#include "opponents/emoji/emoji_bubbles.hpp"

namespace opponents {

class EmojiAI {
 public:
  EmojiAI(EmojiBubbles& playerController, EmojiBubbles& opponentController, engine::Random& random)
      : playerController_(playerController), opponentController_(opponentController), random_(random) {}

  // At the start of every round, after the deal.
  void BeginRound();
  // After the human has laid a tile on a table that holds more than one.
  void PlayerMove();
  // After the human's text bubble; a greeting or a compliment is thanked.
  void PlayerUsedEmoji(EmojiItem::EmojiText text);
  // When the opponent has to pass.
  void OpponentBlocked();
  // When the opponent's hand grew by two or more tiles in its draws before a move.
  void OpponentPullsThresholdReached();
  void OpponentAngryOrSadEmoji();
  // A number from [0, 1], both ends included.
  float DrawRandom() { return random_.Range(0.0f, 1.0f); }

 private:
  bool Enabled() const { return playerController_.EmojisEnabled(); }

  EmojiBubbles& playerController_;
  EmojiBubbles& opponentController_;
  engine::Random& random_;
};

}  // namespace opponents
