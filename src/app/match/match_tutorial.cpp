/*
 * Builds the tutorial popup under a parent node and attaches the controller that runs its steps,
 * fed from the shared tutorial data and the live board.
 */
#include "app/match/match_tutorial.hpp"

#include "app/services.hpp"
#include "board/tile.hpp"

namespace app {

// The controller's callbacks hold references to the tiles and the analytics handler, so both must
// stay alive while it can call them. Layers follow from the order: with 10, lifted parts draw at
// 11 and the hand at 12.
shell::TutorialController& BuildMatchTutorial(Services& services, widgets::Kit& kit, engine::Node& parent, int order,
                                              board::DominoesTilesController& tiles, engine::ui::Button& rulesButton,
                                              engine::Node* homeButton, services::AnalyticsHandler& analytics) {
  auto& tutorial = services.Tutorial();
  auto& node = widgets::Add(parent, "tutorial", widgets::Place::Fill());
  auto layout = shell::BuildTutorialPopup(kit, node, services.GetEngine().GetRandom(), order);
  return node.Add<shell::TutorialController>(shell::TutorialController::Setup{
      .layout = layout,
      .steps = tutorial.Steps(),
      .tutorialEnabled = tutorial.tutorialEnabled,
      .isPowerupTutorialActive = tutorial.isPowerupTutorialActive,
      .tutorialCompleted = tutorial.tutorialCompleted,
      .localizer = services.Localizer(),
      .sendFtueEvent = [&analytics](const std::string& step) { analytics.SendFtueEvent(step); },
      .tileNode = [&tiles](const rules::TileValue& value) -> engine::Node* {
        // A tile value with no view on the board gives null, so the step has no node to point at.
        auto* tile = tiles.TileOf(value);
        return tile ? &tile->GetNode() : nullptr;
      },
      .rulesButton = rulesButton,
      .homeButton = homeButton,
      .liftedOrder = order + 1,
      .handOrder = order + 2});
}

}  // namespace app
