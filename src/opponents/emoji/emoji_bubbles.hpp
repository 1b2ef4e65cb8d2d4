// What the opponent's reactions need of a player's emoji panel: whether emoji are on, and its bubbles.
#pragma once

#include "opponents/emoji/emoji_item.hpp"

namespace opponents {

class EmojiBubbles {
 public:
  virtual ~EmojiBubbles() = default;
  virtual bool EmojisEnabled() const = 0;
  // Each shows one bubble, or nothing while a bubble of the same panel is up.
  virtual void ShowTextBubble(EmojiItem::EmojiText text) = 0;
  virtual void ShowIconBubble(EmojiItem::EmojiIcon icon) = 0;
};

}  // namespace opponents
