// The settings popup as the player sees it: a cream card under a blue ribbon, a row with a switch
// for each option, the Language and Rules buttons, and the support, privacy and terms links with
// the version under them.
#pragma once

#include <array>

#include "foundation/ui/ui_state.hpp"
#include "shell/settings/settings_screen.hpp"
#include "widgets/kit.hpp"

namespace shell {

struct SettingsFlags {
  foundation::BoolVariable& music;
  foundation::BoolVariable& sound;
  foundation::BoolVariable& vibrations;
  foundation::BoolVariable& hints;
  foundation::BoolVariable& scoringHints;
};

// Builds the popup's root for its state and answers its behaviour.
DominoesSettings& BuildSettingsPopup(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                                     foundation::UIStatePopup& state, SettingsFlags flags,
                                     DominoesSettings::Services services);

}  // namespace shell
