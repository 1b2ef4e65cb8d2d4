/*
 * Places the unlock bubble and its tapping hand over a button, and hides them again. The hand is a
 * sibling of the bubble, not its child, so showing and closing must switch both nodes.
 * BuildUnlockPopup makes the two hidden, with an empty text that ShowPowerupUnlock fills.
 */
#include "hud/powerups/unlock_popup.hpp"

#include "art/sprites.hpp"
#include "engine/tween/node_tweens.hpp"
#include "widgets/type.hpp"

namespace hud {

namespace {
using widgets::Place;
constexpr float kGrowSeconds = 0.25f;
constexpr float kHandStart = 0.5f;
// The hand's fingertip lands on the button, a little below its centre.
constexpr glm::vec3 kHandOffset{0, -0.65f, -1};
// The bubble stands over the hand, clear of its tiles.
constexpr float kBubbleLift = 2.7f;
}  // namespace

void UI_PowerupsUnlockPopup::ShowPowerupUnlock(match::EPowerup, glm::vec3 buttonPos, std::string_view unlockString) {
  root_.SetActive(true);
  auto& hand = tutorialHand_.GetNode();
  hand.SetActive(true);
  tutorialHand_.ShowEffectAlternative(buttonPos + kHandOffset, {}, -1, kHandStart, 0);
  widgets::UI_TapHandEffect::SetSortingOrder(&tutorialHand_, kHandOrder).Detach();
  // With a localizer the string is a text key; without one it is shown as it stands.
  if (kit_.localizer) {
    kit_.localizer->Localize(unlockString, popupText_);
  } else {
    popupText_.SetPlainText(std::string(unlockString));
  }
  isTutorialActive_.SetValue(true);
  glm::vec3 at = root_.WorldPosition();
  // Halving x draws the bubble towards the middle: a button at (-3, -4) puts it at (-1.5, -1.3).
  // Its own depth is kept.
  root_.SetWorldPosition({buttonPos.x * 0.5f, buttonPos.y + kBubbleLift, at.z});
  root_.SetLocalScale(glm::vec3(0));
  engine::tween::ScaleLocal(root_, glm::vec3(1), kGrowSeconds).SetEase(engine::Ease::OutBack);
}

void UI_PowerupsUnlockPopup::ClosePopup() {
  // The stored flag is written only when it is set, so closing a closed popup does not write it
  // again.
  if (isTutorialActive_.Value()) isTutorialActive_.SetValue(false);
  tutorialHand_.Stop();
  tutorialHand_.GetNode().SetActive(false);
  root_.SetActive(false);
}

UI_PowerupsUnlockPopup& BuildUnlockPopup(widgets::Kit& kit, engine::Node& parent,
                                         foundation::BoolVariable& isTutorialActive) {
  auto& bubble = widgets::Picture(parent, "powerup_unlock", art::emoji::bubble, Place::Centre({0, 0}, {760, 190}));
  auto& root = bubble.GetNode();
  auto& text = widgets::Literal(kit, root, "text", "", Place::Fill({40, 40, 40, 30}),
                                {.type = widgets::Type::Heading, .color = widgets::palette::kNavyDeep, .wrap = true});
  auto& hand = widgets::Picture(parent, "powerup_unlock_hand", art::tutorial::hand,
                                Place::Centre({0, 0}, art::tutorial::hand.size));
  // The hand lies over the button, so it must let presses through to it.
  hand.raycastTarget = false;
  auto& effect = hand.GetNode().Add<widgets::UI_TapHandEffect>();
  hand.GetNode().SetActive(false);
  root.SetActive(false);
  return root.Add<UI_PowerupsUnlockPopup>(kit, text, effect, isTutorialActive, root);
}

}  // namespace hud
