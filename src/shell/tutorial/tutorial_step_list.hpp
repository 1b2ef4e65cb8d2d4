// The in-match tutorial's steps as data: a JSON file with one entry per step, in order, each naming
// the key under which its shown flag is stored.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

struct TutorialStepData {
  int id = 0;
  std::string stepCompleted;  // the storage key of the step's shown flag
  std::string stepText;
  bool showBestTileToPlay = false;
  bool showRulesButton = false;
  bool showTapToContinue = false;
  bool startNextStep = false;
};

// The steps of {"steps": [...]}; entries without a storage key or a text are left out, with a warning.
std::vector<TutorialStepData> ParseTutorialSteps(std::string_view json);
// The same from a file; a missing or broken file gives no steps and logs why.
std::vector<TutorialStepData> LoadTutorialSteps(const std::filesystem::path& path);

}  // namespace shell
