// The in-match tutorial's popup as a picture: a dim over the match that takes the tap to go on, and
// a cream card with the mascot beside the step's text, a tap-to-continue hint under it and a slot for
// the golden tile's picture above the text. The hand that points at tiles and buttons draws over it.
#pragma once

#include "engine/core/random.hpp"
#include "engine/text/label.hpp"
#include "engine/ui/button.hpp"
#include "widgets/kit.hpp"
#include "widgets/tutorial/tap_hand_effect.hpp"
#include "widgets/tutorial/tutorial_character.hpp"

namespace shell {

struct TutorialPopupLayout {
  engine::Node& root;       // the whole popup, hidden between steps
  engine::Node& scaleRoot;  // the card, which scales in
  engine::Node& textFrame;  // the card's rectangle, sized for each step
  engine::Node& tapToContinue;
  engine::Node& goldenTileIcon;
  engine::Node& textArea;
  engine::Label& tutorialText;
  engine::ui::Button& continueButton;  // the dim: a tap anywhere goes on
  widgets::UI_TapHandEffect& tutorialHand;
  widgets::TutorialCharacterController& character;
};

// Built hidden into `parent`, drawn at sorting order `order`.
TutorialPopupLayout BuildTutorialPopup(widgets::Kit& kit, engine::Node& parent, engine::Random& random, int order);

// Shows or hides the golden tile's picture, making room for it above the text.
void ShowGoldenTileIcon(TutorialPopupLayout& layout, bool show);

}  // namespace shell
