/*
 * Holds the tutorial's flags and pairs each step's data with its stored flag when the match asks
 * for the steps.
 */
#include "app/match/tutorial_variables.hpp"

namespace app {
namespace {
// One key serves as both halves of the identity.
foundation::StoredVariable::Identity Stored(const std::string& key) { return {key, key}; }
}  // namespace

TutorialVariables::TutorialVariables(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote,
                                     std::vector<shell::TutorialStepData> steps)
    : tutorialEnabled(registry, remote, Stored("tutorial_enabled")),
      isPowerupTutorialActive(registry, Stored("is_powerup_tutorial_active"), false),
      tutorialCompleted(registry, Stored("tutorial_completed"), false),
      data_(std::move(steps)) {
  // Reads data_, since steps was moved from above. Flag i belongs to step i, the pairing that
  // Steps() relies on.
  for (const auto& step : data_) {
    stepsCompleted_.push_back(std::make_unique<foundation::BoolVariable>(registry, Stored(step.stepCompleted), false));
  }
}

std::vector<match::TutorialStep> TutorialVariables::Steps() const {
  std::vector<match::TutorialStep> steps;
  for (size_t i = 0; i < data_.size(); ++i) {
    const auto& data = data_[i];
    // A bare pointer to a flag owned here, so the returned steps must not outlive this object.
    steps.push_back({.stepCompleted = stepsCompleted_[i].get(),
                     .id = data.id,
                     .stepText = data.stepText,
                     .showBestTileToPlay = data.showBestTileToPlay,
                     .showRulesButton = data.showRulesButton,
                     .showTapToContinue = data.showTapToContinue,
                     .startNextStep = data.startNextStep});
  }
  return steps;
}

}  // namespace app
