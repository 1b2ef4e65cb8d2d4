// The bubble that introduces a power-up the first time its button can be used: a line of text over
// the button and the pointing hand tapping it. While it shows, the stored tutorial switch holds the
// turn clock's display.
#pragma once

#include <string_view>

#include <glm/vec3.hpp>

#include "engine/text/label.hpp"
#include "foundation/ui/ui_behaviour.hpp"
#include "foundation/variables/serializers.hpp"
#include "match/powerup.hpp"
#include "widgets/kit.hpp"
#include "widgets/tutorial/tap_hand_effect.hpp"

namespace hud {

class UI_PowerupsUnlockPopup : public foundation::UIBehaviour_Component {
 public:
  // Above the bar and the board; the match HUD draws at 10.
  static constexpr int kHandOrder = 12;

  UI_PowerupsUnlockPopup(widgets::Kit& kit, engine::Label& popupText, widgets::UI_TapHandEffect& tutorialHand,
                         foundation::BoolVariable& isTutorialActive, engine::Node& root)
      : kit_(kit),
        popupText_(popupText),
        tutorialHand_(tutorialHand),
        isTutorialActive_(isTutorialActive),
        root_(root) {}

  void ShowPowerupUnlock(match::EPowerup powerup, glm::vec3 buttonPos, std::string_view unlockString);
  void ClosePopup();

 private:
  widgets::Kit& kit_;
  engine::Label& popupText_;
  widgets::UI_TapHandEffect& tutorialHand_;
  foundation::BoolVariable& isTutorialActive_;
  engine::Node& root_;
};

// The bubble and its hand, hidden, over `parent`.
UI_PowerupsUnlockPopup& BuildUnlockPopup(widgets::Kit& kit, engine::Node& parent,
                                         foundation::BoolVariable& isTutorialActive);

}  // namespace hud
