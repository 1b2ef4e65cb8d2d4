// The emoji of one player panel: the badge on the avatar, the panel of emoji buttons that it opens,
// and the speech bubble beside the avatar. One bubble at a time; the bubbles and the panel run on
// tweens and nothing waits for them. Built beside the avatar node it is given.
#pragma once

#include <functional>

#include "engine/text/label.hpp"
#include "foundation/ui/ui_behaviour.hpp"
#include "foundation/variables/serializers.hpp"
#include "opponents/emoji/emoji_bubbles.hpp"
#include "opponents/emoji/emoji_helper.hpp"
#include "widgets/kit.hpp"

namespace opponents {

class EmojiController : public foundation::UIBehaviour_Component, public EmojiBubbles {
 public:
  struct Setup {
    // The remote switch of the feature, and whether the match is online.
    const foundation::BoolVariable& emojisEnabled;
    std::function<bool()> isOnline;
    const EmojiHelper& emojiHelper;
    // The avatar the badge, bubbles and panel sit by.
    engine::Node& avatar;
    // Where the bubble's centre and the panel's centre sit from the avatar's centre. A bubble to
    // the left of its avatar points its tail the other way.
    glm::vec2 bubbleOffset{250, 120};
    glm::vec2 panelOffset{0, 420};
    // What a panel button sends; none for a panel that only shows bubbles.
    EmojiItem::Send send;
  };

  EmojiController(widgets::Kit& kit, Setup setup);

  bool EmojisEnabled() const override { return setup_.emojisEnabled.Value() && setup_.isOnline(); }

  void Activated() override;
  // False, doing nothing, when the switch is off or the panel is open; true, opening nothing, while
  // a bubble shows; otherwise opens the panel.
  bool OpenEmojisPanel();
  void CloseEmojisPanel();
  void ShowTextBubble(EmojiItem::EmojiText text) override;
  void ShowIconBubble(EmojiItem::EmojiIcon icon) override;

  bool PanelOpen() const;
  bool BubbleShowing() const;
  engine::Node& Panel() const { return *emojisPanel_; }
  engine::Node& AvatarIcon() const { return *avatarIcon_; }
  engine::Node& AvatarCancelIcon() const { return *avatarCancelIcon_; }
  engine::Node& TextBubble() const { return *textBubble_; }
  engine::Node& IconBubble() const { return *iconBubble_; }
  const engine::Label& BubbleText() const { return *bubbleText_; }

 protected:
  void Awake() override;

 private:
  void BuildBadges(engine::Node& avatar);
  void BuildBubbles(engine::Node& avatar);
  void BuildPanel(engine::Node& avatar);
  void PopBubble(engine::Node& bubble);

  widgets::Kit& kit_;
  Setup setup_;
  engine::Node* emojisPanel_ = nullptr;
  engine::Node* iconBubble_ = nullptr;
  engine::Node* iconBubbleRoot_ = nullptr;
  engine::Node* textBubble_ = nullptr;
  engine::Label* bubbleText_ = nullptr;
  engine::Node* avatarIcon_ = nullptr;
  engine::Node* avatarCancelIcon_ = nullptr;
};

}  // namespace opponents
