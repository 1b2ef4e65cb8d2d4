// The shine that sweeps across a wide button now and then, kept inside the button's face.
#pragma once

#include "widgets/buttons.hpp"
#include "widgets/effects/interval_effects.hpp"

namespace widgets {

// For the wide buttons of the home screen (940 × 200): a band of light crosses the face every few
// seconds while the button shows.
ButtonBlink& AddButtonShine(GameButton& button);

}  // namespace widgets
