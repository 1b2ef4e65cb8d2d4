// The in-match tutorial's stored and remote values, made before the saved progress loads: the steps
// read from their data file with one stored flag each, the remote switch, the flag that the power-up
// popup sets while its own tutorial shows, and the flag of a finished tutorial.
#pragma once

#include <memory>
#include <vector>

#include "foundation/remote/configurable.hpp"
#include "foundation/variables/serializers.hpp"
#include "match/tutorial_steps.hpp"
#include "shell/tutorial/tutorial_step_list.hpp"

namespace app {

struct TutorialVariables {
  TutorialVariables(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote,
                    std::vector<shell::TutorialStepData> steps);

  std::vector<match::TutorialStep> Steps() const;

  foundation::BoolVariable_Configurable tutorialEnabled;
  // The one flag of a power-up tutorial showing: the in-match tutorial reads it, the power-up popup
  // sets it.
  foundation::BoolVariable isPowerupTutorialActive;
  foundation::BoolVariable tutorialCompleted;

 private:
  std::vector<shell::TutorialStepData> data_;
  std::vector<std::unique_ptr<foundation::BoolVariable>> stepsCompleted_;
};

}  // namespace app
