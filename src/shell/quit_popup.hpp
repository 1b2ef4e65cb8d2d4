// The popup that asks before the game closes, opened by the back key on the home screen.
#pragma once

#include <functional>

#include "foundation/ui/ui_state.hpp"
#include "widgets/kit.hpp"

namespace shell {

// Builds the popup's root for its state; `quit` ends the game, and staying closes the popup.
engine::Node& BuildQuitPopup(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                             foundation::UIStatePopup& state, std::function<void()> quit);

}  // namespace shell
