// The tutorials' two figures as pictures: the mascot, built from its parts so that it can blink and
// wave, and the pointing hand with its tap effect.
#pragma once

#include "engine/core/random.hpp"
#include "widgets/kit.hpp"
#include "widgets/tutorial/tap_hand_effect.hpp"
#include "widgets/tutorial/tutorial_character.hpp"

namespace widgets {

// The mascot fills `place`, which keeps its picture's shape best at 240 x 340.
TutorialCharacterController& BuildMascot(engine::Node& parent, const Place& place, engine::Random& random);

// The hand, hidden until a tutorial shows it; its fingertip is a little above and right of the point
// it is placed at, so that an offset below a target puts the finger on it.
UI_TapHandEffect& BuildTapHand(engine::Node& parent, std::string name = "tutorial_hand");

}  // namespace widgets
