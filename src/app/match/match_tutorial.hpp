// The in-match tutorial as the match screen has it: the popup over the HUD and below the match's
// own popups, its steps from data, and the board and HUD parts it points at.
#pragma once

#include "board/tiles_controller.hpp"
#include "engine/ui/button.hpp"
#include "services/analytics_handler.hpp"
#include "shell/tutorial/tutorial_controller.hpp"
#include "widgets/kit.hpp"

namespace app {

class Services;

// Draws above the HUD at `order`; what it lifts and its hand draw just above that.
shell::TutorialController& BuildMatchTutorial(Services& services, widgets::Kit& kit, engine::Node& parent, int order,
                                              board::DominoesTilesController& tiles, engine::ui::Button& rulesButton,
                                              engine::Node* homeButton, services::AnalyticsHandler& analytics);

}  // namespace app
