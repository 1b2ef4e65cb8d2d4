/*
 * Builds a player's emoji widgets on the avatar node and switches between three states: badge,
 * open panel and speech bubble. Awake creates the nodes, and the other methods use them without
 * null checks, so it has to run before Activated. Showing a bubble closes the panel, hides both
 * corner buttons and brings the badge back when the bubble is gone. The state is read from which
 * nodes are active, so a node that is still fading out counts as showing.
 */
#include "opponents/emoji/emoji_controller.hpp"

#include "art/sprites.hpp"
#include "engine/tween/node_tweens.hpp"
#include "widgets/buttons.hpp"
#include "widgets/panels.hpp"
#include "widgets/type.hpp"

namespace opponents {
namespace {

using widgets::Place;
using Text = EmojiItem::EmojiText;
using Icon = EmojiItem::EmojiIcon;

constexpr float kPanelFadeIn = 0.5f;
constexpr float kPanelFadeOut = 0.2f;
constexpr float kBubbleIn = 0.25f;
// How long a bubble stays up before it closes, and how long it takes to close.
constexpr float kBubbleHold = 2.5f;
constexpr float kBubbleOut = 0.2f;
constexpr float kBadgeScale = 0.35f;
constexpr float kBadgePop = 0.2f;
// The badge is drawn large and shown at its resting scale.
constexpr glm::vec2 kBadgeSize{290, 290};
constexpr glm::vec2 kPanelSize{640, 600};
constexpr glm::vec2 kTextBubbleSize{380, 200};
constexpr glm::vec2 kIconBubbleSize{250, 200};

bool Showing(const engine::Node* node) { return node && node->ActiveSelf(); }

}  // namespace

EmojiController::EmojiController(widgets::Kit& kit, Setup setup) : kit_(kit), setup_(std::move(setup)) {}

void EmojiController::Awake() {
  BuildBubbles(setup_.avatar);
  BuildPanel(setup_.avatar);
  BuildBadges(setup_.avatar);
}

void EmojiController::BuildBadges(engine::Node& avatar) {
  // Both corner buttons share this spot because they replace each other. For an avatar of 200 by
  // 200 it lies at (72, -72) from the centre.
  glm::vec2 corner = avatar.Size() * 0.5f * glm::vec2(0.72f, -0.72f);
  avatarIcon_ = &widgets::Add(avatar, "emoji_badge", Place::Centre(corner, kBadgeSize));
  widgets::Picture(*avatarIcon_, "picture", art::emoji::badge, Place::Fill());
  avatarIcon_->SetLocalScale(kBadgeScale);
  auto cancel =
      widgets::MakeCloseButton(avatar, "emoji_close", Place::Centre(corner, {90, 90}), [this] { CloseEmojisPanel(); });
  avatarCancelIcon_ = &cancel.node;
}

void EmojiController::BuildBubbles(engine::Node& avatar) {
  // The sign of the horizontal offset alone decides the side, and with it the pivot and the
  // mirroring.
  bool left = setup_.bubbleOffset.x < 0;
  auto bubble = [&](const char* name, glm::vec2 size) -> engine::Node& {
    auto& node = widgets::Add(avatar, name, Place::Centre(setup_.bubbleOffset, size));
    // The tail points back at the avatar, down and to its side.
    node.SetPivot({left ? 0.8f : 0.2f, 0.1f});
    auto& picture = widgets::Picture(node, "bubble", art::emoji::bubble, Place::Fill());
    // Only the picture is mirrored, not the bubble node, so the text inside still reads the right
    // way round.
    if (left) picture.GetNode().SetLocalScale({-1, 1, 1});
    return node;
  };
  textBubble_ = &bubble("text_bubble", kTextBubbleSize);
  bubbleText_ = &widgets::Literal(kit_, *textBubble_, "text", "", Place::Fill({34, 62, 34, 24}),
                                  {.type = widgets::Type::Heading, .color = widgets::palette::kInk});
  iconBubble_ = &bubble("icon_bubble", kIconBubbleSize);
  iconBubbleRoot_ = &widgets::Add(*iconBubble_, "icons", Place::Fill({60, 60, 60, 20}));
  // The children are added in icon order and nothing else may be added under this root:
  // ShowIconBubble finds an icon by its child index.
  for (int icon = 1; icon <= 4; ++icon) setup_.emojiHelper.GetEmojiIcon(*iconBubbleRoot_, static_cast<Icon>(icon));
}

void EmojiController::BuildPanel(engine::Node& avatar) {
  emojisPanel_ = &widgets::Add(avatar, "emoji_panel", Place::Centre(setup_.panelOffset, kPanelSize));
  widgets::Card(*emojisPanel_, "card", Place::Fill()).raycastTarget = true;
  constexpr float kIconSize = 120;
  for (int icon = 1; icon <= 4; ++icon) {
    // Centres four icons around the middle: x runs -210, -70, 70, 210, which leaves 20 between
    // icons 120 wide.
    float x = (static_cast<float>(icon) - 2.5f) * 140;
    MakeIconItem(*emojisPanel_, setup_.emojiHelper, static_cast<Icon>(icon),
                 Place::At({0.5f, 1}, {x, -44}, {kIconSize, kIconSize}), setup_.send);
  }
  for (int text = 1; text <= 6; ++text) {
    // Two messages per row, odd values on the left. Message 5 gets row 2, x -146 and y -196 - 236
    // = -432.
    int row = (text - 1) / 2;
    float x = (text - 1) % 2 == 0 ? -146 : 146;
    MakeTextItem(kit_, *emojisPanel_, setup_.emojiHelper, static_cast<Text>(text),
                 Place::At({0.5f, 1}, {x, -196 - 118.0f * static_cast<float>(row)}, {280, 104}), setup_.send);
  }
}

void EmojiController::Activated() {
  UIBehaviour_Component::Activated();
  // Puts every node back to its resting state, since a panel or bubble may have been left active
  // in the middle of a tween.
  emojisPanel_->SetActive(false);
  iconBubble_->SetActive(false);
  textBubble_->SetActive(false);
  avatarIcon_->SetActive(EmojisEnabled());
  avatarCancelIcon_->SetActive(false);
}

bool EmojiController::PanelOpen() const { return Showing(emojisPanel_); }
bool EmojiController::BubbleShowing() const { return Showing(iconBubble_) || Showing(textBubble_); }

bool EmojiController::OpenEmojisPanel() {
  if (!setup_.emojisEnabled.Value() || PanelOpen()) return false;
  // Reports success although nothing opens; the bubble has hidden the badge and restores it by
  // itself.
  if (BubbleShowing()) return true;
  avatarIcon_->SetActive(false);
  avatarCancelIcon_->SetActive(true);
  auto& panel = *emojisPanel_;
  // Activated hides the panel without stopping its tweens, so a fade-out left from before could
  // switch the reopened panel off again.
  engine::TweenSystem::Current().Kill(panel);
  panel.SetGroupAlpha(0);
  engine::tween::GroupAlpha(panel, 1, kPanelFadeIn);
  panel.SetLocalScale({1, 0, 1});
  engine::tween::ScaleLocal(panel, glm::vec3(1), kPanelFadeIn).SetEase(engine::Ease::OutBack);
  panel.SetActive(true);
  return true;
}

void EmojiController::CloseEmojisPanel() {
  if (!PanelOpen()) return;
  avatarIcon_->SetActive(true);
  avatarCancelIcon_->SetActive(false);
  engine::Node* panel = emojisPanel_;
  engine::TweenSystem::Current().Kill(*panel);
  // The panel stays active until the fade ends, so PanelOpen remains true and OpenEmojisPanel
  // refuses for these 0.2 seconds.
  engine::tween::GroupAlpha(*panel, 0, kPanelFadeOut).OnComplete([panel] { panel->SetActive(false); });
}

void EmojiController::ShowTextBubble(Text text) {
  if (BubbleShowing()) return;
  // Has to come before PopBubble: closing the panel shows the badge again, and PopBubble then
  // hides it. Without a localizer the bubble shows the bare text key.
  CloseEmojisPanel();
  bubbleText_->SetText(kit_.localizer ? kit_.localizer->Text(EmojiHelper::GetEmojiMessage(text))
                                      : std::string(EmojiHelper::GetEmojiMessage(text)));
  PopBubble(*textBubble_);
}

void EmojiController::ShowIconBubble(Icon icon) {
  if (BubbleShowing()) return;
  CloseEmojisPanel();
  for (size_t i = 0; i < iconBubbleRoot_->ChildCount(); ++i) {
    // Icon values start at 1 and child indices at 0, so value 3 leaves only child 2 active.
    iconBubbleRoot_->Child(i).SetActive(static_cast<int>(i) == static_cast<int>(icon) - 1);
  }
  setup_.emojiHelper.PlayEmojiSound(icon);
  PopBubble(*iconBubble_);
}

void EmojiController::PopBubble(engine::Node& bubble) {
  avatarIcon_->SetActive(false);
  avatarCancelIcon_->SetActive(false);
  // A closing tween left from an earlier bubble would otherwise hide this one too soon.
  engine::TweenSystem::Current().Kill(bubble);
  bubble.SetLocalScale(0);
  bubble.SetGroupAlpha(0);
  engine::tween::GroupAlpha(bubble, 1, kBubbleIn);
  engine::tween::ScaleLocal(bubble, 1.0f, kBubbleIn).SetEase(engine::Ease::OutSine);
  bubble.SetActive(true);
  engine::Node* badge = avatarIcon_;
  // Starts along with the opening tweens, so the hold includes the opening: the bubble begins to
  // shrink 2.5 seconds after it appears and is gone at 2.7. Only then does the badge grow back
  // from nothing to its resting scale.
  engine::tween::ScaleLocal(bubble, 0.0f, kBubbleOut).Delay(kBubbleHold).OnComplete([&bubble, badge] {
    bubble.SetActive(false);
    badge->SetLocalScale(0);
    engine::tween::ScaleLocal(*badge, kBadgeScale, kBadgePop);
    badge->SetActive(true);
  });
}

}  // namespace opponents
