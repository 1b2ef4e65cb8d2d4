/*
 * Rolls dice at moments of the match and shows the opponent's reaction as a bubble on its own
 * panel, while the human's panel decides whether emoji are on at all.
 */
#include "opponents/emoji/emoji_ai.hpp"

namespace opponents {
namespace {

using Text = EmojiItem::EmojiText;
using Icon = EmojiItem::EmojiIcon;

constexpr float kGreetChance = 0.5f;
constexpr float kPraiseChance = 0.2f;
constexpr float kBlockedChance = 0.5f;
// Of two replies, the first one's share.
constexpr float kFirstReply = 0.5f;

}  // namespace

void EmojiAI::BeginRound() {
  if (Enabled() && DrawRandom() <= kGreetChance) opponentController_.ShowTextBubble(Text::GoodLuck);
}

void EmojiAI::PlayerMove() {
  // Two separate draws: one move in five gets praise, split evenly, so text and thumbs-up each
  // come after about one move in ten.
  if (!Enabled() || DrawRandom() > kPraiseChance) return;
  if (DrawRandom() <= kFirstReply) {
    opponentController_.ShowTextBubble(Text::WellPlayed);
  } else {
    opponentController_.ShowIconBubble(Icon::ThumbsUp);
  }
}

void EmojiAI::PlayerUsedEmoji(Text text) {
  if ((text == Text::GoodLuck || text == Text::WellPlayed) && Enabled()) {
    opponentController_.ShowTextBubble(Text::Thanks);
  }
}

void EmojiAI::OpponentBlocked() {
  if (Enabled() && DrawRandom() <= kBlockedChance) OpponentAngryOrSadEmoji();
}

void EmojiAI::OpponentPullsThresholdReached() {
  if (Enabled()) OpponentAngryOrSadEmoji();
}

// Does not check whether emoji are on; the two callers here do so first.
void EmojiAI::OpponentAngryOrSadEmoji() {
  opponentController_.ShowIconBubble(DrawRandom() <= kFirstReply ? Icon::Angry : Icon::Sad);
}

}  // namespace opponents
