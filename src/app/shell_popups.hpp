// The shell's popups over every screen: the settings with the language popup, the rules of a mode
// before its match, how to play, and the popup that says no video could be had.
#pragma once

#include <functional>

#include "app/services.hpp"
#include "match/gameplay_settings.hpp"
#include "widgets/kit.hpp"

namespace app {

// Popups stand over the match's HUD and its own popups, since the rules open from the HUD too, and
// over the tutorials of home.
inline constexpr int kPopupOrder = 30;
// Over the popups that ask for a video, under the level-up popup and the top bar.
inline constexpr int kNoVideoOrder = 36;
// The tutorials' fader, above every screen and popup; what a tutorial lifts stands just above it.
inline constexpr int kHighlightOrder = 20000;

// Builds the popups on the canvas and lets the match hub open the rules before a match; the rules'
// play button starts a normal level through `startLevel`.
void BuildShellPopups(widgets::Kit& kit, engine::Engine& engine, Services& services, engine::Node& canvas,
                      match::DominoesGameplaySettings& hub, std::function<void()> startLevel);

}  // namespace app
