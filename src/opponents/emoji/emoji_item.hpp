// One button of the emoji panel: a text or an icon that the human sends as a speech bubble. The
// enumerations name every emoji of the game.
#pragma once

#include <functional>

#include "engine/scene/component.hpp"
#include "widgets/kit.hpp"

namespace opponents {

class EmojiHelper;

class EmojiItem : public engine::Component {
 public:
  enum class EmojiType { Icon = 0, Text = 1 };
  enum class EmojiIcon { None = 0, Celebration = 1, Angry = 2, Sad = 3, ThumbsUp = 4 };
  enum class EmojiText { None = 0, GoodLuck = 1, WellPlayed = 2, Wow = 3, Thanks = 4, GoodGame = 5, Oops = 6 };

  // What a press sends: the match shows the human's bubble and lets the opponent answer.
  using Send = std::function<void(EmojiType, EmojiIcon, EmojiText)>;

  EmojiItem(EmojiType type, EmojiIcon icon, EmojiText text, Send send)
      : EType(type), EIcon(icon), EText(text), send_(std::move(send)) {}

  void ButtonAction() const;

  const EmojiType EType;
  const EmojiIcon EIcon;
  const EmojiText EText;

 private:
  Send send_;
};

// A panel button for a text, showing its localised text.
engine::Node& MakeTextItem(widgets::Kit& kit, engine::Node& parent, const EmojiHelper& helper,
                           EmojiItem::EmojiText text, const widgets::Place& place, EmojiItem::Send send);
// A panel button for an icon, showing the icon's picture.
engine::Node& MakeIconItem(engine::Node& parent, const EmojiHelper& helper, EmojiItem::EmojiIcon icon,
                           const widgets::Place& place, EmojiItem::Send send);

}  // namespace opponents
