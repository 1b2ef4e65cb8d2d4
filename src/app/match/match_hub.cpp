#include "app/match/match_hub.hpp"

#include <fstream>
#include <sstream>

#include "engine/core/log.hpp"
#include "engine/render/atlas.hpp"
#include "opponents/opponent_catalog.hpp"

namespace app {

namespace {
rules::DominoesLevelsData LoadLevels() {
  std::ifstream file(engine::AssetFolder() + "data/levels.json");
  std::stringstream text;
  text << file.rdbuf();
  if (auto levels = rules::DominoesLevelsData::FromJson(text.str())) return std::move(*levels);
  // Without seeded deals every round is dealt at random.
  engine::log::Error("Gameplay", "The seeded deals could not be read");
  return {};
}

std::vector<opponents::OpponentData*> Pointers(const std::vector<std::unique_ptr<opponents::OpponentData>>& list) {
  std::vector<opponents::OpponentData*> pointers;
  for (const auto& item : list) pointers.push_back(item.get());
  return pointers;
}
}  // namespace

MatchHub::MatchHub(MatchVariables& variables, profile::ProfileHandler& profile, profile::ProfileVariables& stored,
                   foundation::RemoteRecords& records, foundation::CustomAnalyticsShortcuts& analytics,
                   engine::Random& random)
    : variables_(variables),
      profile_(profile),
      draw_(match::EMode::Draw, true, false, variables.draw.scoresToWin, variables.draw.scoreIndex),
      block_(match::EMode::Block, false, false, variables.block.scoresToWin, variables.block.scoreIndex),
      allFives_(match::EMode::AllFives, true, true, variables.allFives.scoresToWin, variables.allFives.scoreIndex),
      levels_(LoadLevels()),
      dynamicDifficulty_(records.dynamicDifficulty, stored.roundsStarted, variables.dynamicDifficulty,
                         variables.dynamicDifficultyEnabled) {
  LoadOpponents(records);
  settings_ = std::make_unique<match::DominoesGameplaySettings>(
      std::array<match::DominoesMode*, 3>{&draw_, &block_, &allFives_}, Pointers(online_), Pointers(offline_), profile_,
      levels_, variables.Settings(), dynamicDifficulty_, random);
  settings_->allFivesAdditionalTutorial = &variables.allFivesAdditionalTutorial;
  settings_->analytics = &analytics;
  analytics_ = std::make_unique<MatchAnalyticsEvents>(analytics, *settings_, stored);
}

void MatchHub::LoadOpponents(foundation::RemoteRecords& records) {
  auto catalog = opponents::LoadOpponentCatalog(engine::AssetFolder() + "data/opponents.json");
  auto make = [&](const opponents::OpponentTuning& tuning) {
    auto opponent = std::make_unique<opponents::OpponentData>(tuning);
    opponent->SetDifficulty(&records.difficulty);
    return opponent;
  };
  photoEndpoint_ = catalog.photoEndpoint;
  for (const auto& tuning : catalog.online) online_.push_back(make(tuning));
  for (const auto& tuning : catalog.offline) offline_.push_back(make(tuning));
}

}  // namespace app
