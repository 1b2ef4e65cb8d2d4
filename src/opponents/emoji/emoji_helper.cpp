/*
 * Maps icon and message values to their sprites, sounds and text keys; icon lookups pass through
 * IconIndex, so a value out of range gives no picture and no sound.
 */
#include "opponents/emoji/emoji_helper.hpp"

#include "art/sprites.hpp"
#include "widgets/kit.hpp"

namespace opponents {
namespace {

// Turns the icon values 1 to 4 into array indices 0 to 3, and None or anything else into -1, which
// callers must test before indexing.
int IconIndex(EmojiItem::EmojiIcon icon) {
  int value = static_cast<int>(icon);
  return value >= 1 && value <= 4 ? value - 1 : -1;
}

}  // namespace

std::string_view EmojiHelper::GetEmojiMessage(EmojiItem::EmojiText text) {
  using T = EmojiItem::EmojiText;
  switch (text) {
    case T::GoodLuck:
      return "emoji_good_luck";
    case T::WellPlayed:
      return "emoji_well_played";
    case T::Wow:
      return "emoji_wow";
    case T::Thanks:
      return "emoji_thanks";
    case T::GoodGame:
      return "emoji_good_game";
    case T::Oops:
      return "emoji_oops";
    case T::None:
      break;
  }
  return {};
}

const engine::SpriteFrame* EmojiHelper::IconFrame(EmojiItem::EmojiIcon icon) {
  // The order has to follow the icon values, as does that of emojiSounds_: one index serves both,
  // so a sprite moved here alone would appear with another icon's sound.
  static const std::array<const engine::SpriteFrame*, 4> frames{&art::emoji::celebration, &art::emoji::angry,
                                                                &art::emoji::sad, &art::emoji::thumbs_up};
  int index = IconIndex(icon);
  return index < 0 ? nullptr : frames[static_cast<size_t>(index)];
}

engine::Image* EmojiHelper::GetEmojiIcon(engine::Node& parent, EmojiItem::EmojiIcon icon) const {
  const auto* frame = IconFrame(icon);
  if (!frame) return nullptr;
  return &widgets::Picture(parent, "icon", *frame, widgets::Place::Fill());
}

void EmojiHelper::PlayEmojiSound(EmojiItem::EmojiIcon icon) const {
  int index = IconIndex(icon);
  if (index < 0) return;
  if (auto* sound = emojiSounds_[static_cast<size_t>(index)]) sound->Play();
}

}  // namespace opponents
