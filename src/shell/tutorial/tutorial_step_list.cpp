/*
 * Turns the tutorial's JSON text into step records, kept in the order of the entries. The file
 * loader only fetches the text and hands it to the parser, so both ways in share the same checks.
 * JSON errors are caught and logged here, and the caller gets an empty list.
 */
#include "shell/tutorial/tutorial_step_list.hpp"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"

namespace shell {

// A key absent from an entry takes the struct's default, so a missing text arrives as an empty
// string and meets the check in the parser. A value of the wrong type still throws.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TutorialStepData, id, stepCompleted, stepText, showBestTileToPlay,
                                                showRulesButton, showTapToContinue, startNextStep)

std::vector<TutorialStepData> ParseTutorialSteps(std::string_view json) {
  std::vector<TutorialStepData> steps;
  try {
    auto parsed = nlohmann::json::parse(json);
    for (const auto& entry : parsed.at("steps")) {
      auto step = entry.get<TutorialStepData>();
      if (step.stepCompleted.empty() || step.stepText.empty()) {
        engine::log::Warning("Tutorial", "A tutorial step needs a storage key and a text: {}", entry.dump());
        continue;
      }
      steps.push_back(std::move(step));
    }
  } catch (const nlohmann::json::exception& error) {
    engine::log::Error("Tutorial", "The tutorial's steps cannot be read: {}", error.what());
    // The steps gathered so far are dropped too: if the third entry has a wrongly typed value, the
    // result is no steps, not the first two.
    return {};
  }
  return steps;
}

std::vector<TutorialStepData> LoadTutorialSteps(const std::filesystem::path& path) {
  std::ifstream file(path);
  if (!file) {
    engine::log::Error("Tutorial", "No tutorial steps at {}", path.string());
    return {};
  }
  std::stringstream text;
  text << file.rdbuf();
  return ParseTutorialSteps(text.str());
}

}  // namespace shell
