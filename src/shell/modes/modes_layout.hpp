// What the modes menu adds to home's picture: the black fader that hides the menu while the first
// match starts, the tutorial text and the pointing hand of the second session, and the overlay that
// shows the settings in the third.
#pragma once

#include "engine/render/image.hpp"
#include "engine/ui/button.hpp"
#include "shell/home/home_layout.hpp"
#include "widgets/kit.hpp"
#include "widgets/tutorial/tap_hand_effect.hpp"

namespace shell {

struct ModesMenuLayout {
  engine::Image& blackFader;
  engine::Node& tutorialText;
  widgets::UI_TapHandEffect& tutorialHand;
  engine::Node& settingsTutorialRoot;
  engine::Node& settingsTutorialScaleRoot;
  // A tap anywhere on the settings tutorial's overlay closes it.
  engine::ui::Button& settingsTutorialClose;
};

ModesMenuLayout BuildModesMenuLayout(widgets::Kit& kit, const HomeLayout& home);

// The popup that says online play needs a connection.
engine::Node& BuildNoConnectionPopup(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                                     foundation::UIStatePopup& state);

}  // namespace shell
