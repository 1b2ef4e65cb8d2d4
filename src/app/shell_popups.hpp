// The shell's popups over every screen: the settings with the language popup, the rules of a mode
// before its match, and how to play.
#pragma once

#include "app/services.hpp"
#include "match/gameplay_settings.hpp"
#include "widgets/kit.hpp"

namespace app {

// Builds the popups on the canvas and lets the match hub open the rules before a match.
void BuildShellPopups(widgets::Kit& kit, engine::Engine& engine, Services& services, engine::Node& canvas,
                      match::DominoesGameplaySettings& hub);

}  // namespace app
