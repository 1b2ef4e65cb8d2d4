// The profile screen as the player sees it: the photo with its change button, the name in a field,
// the level with its bar, the statistics, the last ten games of each mode, and the buttons that reset
// the statistics and close the screen.
#pragma once

#include "engine/input/input.hpp"
#include "foundation/ui/ui_state.hpp"
#include "platform/photo_picker.hpp"
#include "profile/photo/stored_photo.hpp"
#include "profile/ui/profile_screen.hpp"
#include "widgets/kit.hpp"

namespace profile {

struct ProfilePopupParts {
  foundation::UISystem& ui;
  foundation::UIStatePopup& state;
  engine::Input& input;
  StoredPhoto& photo;
  platform::PhotoPicker& picker;
  ProfileAnalytics& analytics;
};

// Builds the popup's root for its state and answers its behaviour.
UI_ProfileScreen& BuildProfilePopup(widgets::Kit& kit, engine::Node& canvas, const ProfilePopupParts& parts,
                                    UI_ProfileScreen::Services services);

}  // namespace profile
