// What a match asks of the in-match tutorial: at the start of each of the human's turns, whether a
// step is to show (and then to wait for it), whether the tiles are held meanwhile, and the golden
// tile's own step for the offer that brings the golden tile. With no tutorial no step ever runs.
#pragma once

#include <string>

#include "engine/core/handle.hpp"
#include "engine/scene/node.hpp"
#include "engine/task/task.hpp"
#include "foundation/variables/serializers.hpp"
#include "rules/game_mode.hpp"
#include "rules/table.hpp"

namespace opponents {
class Player;
}

namespace match {

// One step of a tutorial, as its data sets it.
struct TutorialStep {
  // Stored: the step has been shown.
  foundation::BoolVariable* stepCompleted = nullptr;
  int id = 0;
  std::string stepText;  // a localisation key
  // Point the hand at the tile the computer would lay for the human.
  bool showBestTileToPlay = false;
  // Lift the rules button above the popup and point at it; pressing it ends the step.
  bool showRulesButton = false;
  // Show the tap-to-continue hint and hold the tiles until the step ends.
  bool showTapToContinue = false;
  // When this step ends, start the next one at once.
  bool startNextStep = false;

  bool Completed() const { return stepCompleted && stepCompleted->Value(); }
};

class TutorialSteps {
 public:
  virtual ~TutorialSteps() = default;
  // Starts the first step not yet shown, after `delay` ms, and answers whether there was one.
  virtual bool CheckTutorialStep(rules::EMode mode, opponents::Player& player, rules::Table& table,
                                 engine::CancellationToken token, int delay) = 0;
  // The golden tile's step: points at the tile and its counter; `textParam` fills the text.
  virtual engine::Task<> StartGoldenTileTutorialStep(TutorialStep step, int textParam,
                                                     engine::Handle<engine::Node> tileToPoint,
                                                     engine::Handle<engine::Node> counter, int delay) = 0;
  // Ends once no step is in progress; ends with the cancellation when the match is left.
  virtual engine::Task<> WaitForTutorialStep() = 0;
  virtual bool InputBlocked() const = 0;
  virtual bool IsPowerupTutorialActive() const = 0;
};

}  // namespace match
