// The emoji's assets: the picture and the sound of each icon and the text key of each message.
#pragma once

#include <array>
#include <string_view>

#include "engine/render/image.hpp"
#include "foundation/sound/audio_data.hpp"
#include "opponents/emoji/emoji_item.hpp"

namespace opponents {

class EmojiHelper {
 public:
  // One sound per icon, in icon order; a missing one plays nothing.
  explicit EmojiHelper(std::array<foundation::AudioData*, 4> emojiSounds = {}) : emojiSounds_(emojiSounds) {}

  // The localisation key of a message; empty for None and any value out of range.
  static std::string_view GetEmojiMessage(EmojiItem::EmojiText text);
  // The icon's picture, or none for None and values out of range.
  static const engine::SpriteFrame* IconFrame(EmojiItem::EmojiIcon icon);
  // A new picture of the icon filling `parent`; none for None and values out of range.
  engine::Image* GetEmojiIcon(engine::Node& parent, EmojiItem::EmojiIcon icon) const;
  void PlayEmojiSound(EmojiItem::EmojiIcon icon) const;

 private:
  std::array<foundation::AudioData*, 4> emojiSounds_;
};

}  // namespace opponents
