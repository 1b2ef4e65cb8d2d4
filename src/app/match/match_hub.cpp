/*
 * Builds the lasting objects a match runs on and wires them together. The constructor reads the
 * seeded deals from disk, creates the opponents from their catalog, gathers modes, opponents,
 * profile and levels into one settings object, and then gives that object to the analytics
 * handler. The order matters: the settings take pointers to the opponents, and analytics takes a
 * reference to the settings.
 */
#include "app/match/match_hub.hpp"

#include <fstream>
#include <sstream>

#include "app/leagues.hpp"
#include "engine/core/log.hpp"
#include "engine/render/atlas.hpp"
#include "opponents/opponent_catalog.hpp"

namespace app {

namespace {
// Reading goes through one string, so a file that cannot be opened arrives at the parse as empty
// text. A failed parse is logged and gives default-constructed levels instead of stopping the
// start.
rules::DominoesLevelsData LoadLevels() {
  std::ifstream file(engine::AssetFolder() + "data/levels.json");
  std::stringstream text;
  text << file.rdbuf();
  if (auto levels = rules::DominoesLevelsData::FromJson(text.str())) return std::move(*levels);
  // Without seeded deals every round is dealt at random.
  engine::log::Error("Gameplay", "The seeded deals could not be read");
  return {};
}

// The counts of rounds and games that are marked for attribution, and the levels.
const std::vector<int> kProgressionEvents{1, 3, 5, 10, 20, 50, 100, 200};
const std::vector<int> kLevelEvents{2, 3, 5, 10, 15, 20, 30, 50};

// The pointers do not own the opponents. They point at the heap objects, not at the vector's
// slots, so they hold until the opponents themselves are destroyed.
std::vector<opponents::OpponentData*> Pointers(const std::vector<std::unique_ptr<opponents::OpponentData>>& list) {
  std::vector<opponents::OpponentData*> pointers;
  for (const auto& item : list) pointers.push_back(item.get());
  return pointers;
}
}  // namespace

MatchHub::MatchHub(Services& services, Themes& themes)
    : variables_(services.Match()),
      profile_(services.Profile().Handler(), services.Shell().globalLevelCounter, services.Localizer()),
      draw_(match::EMode::Draw, true, false, variables_.draw.scoresToWin, variables_.draw.scoreIndex),
      block_(match::EMode::Block, false, false, variables_.block.scoresToWin, variables_.block.scoreIndex),
      allFives_(match::EMode::AllFives, true, true, variables_.allFives.scoresToWin, variables_.allFives.scoreIndex),
      levels_(LoadLevels()),
      dynamicDifficulty_(services.Records().dynamicDifficulty, services.Profile().Stored().roundsStarted,
                         variables_.dynamicDifficulty, variables_.dynamicDifficultyEnabled) {
  // Must run before the settings are made, because Pointers copies the two lists as they are at
  // that moment; opponents added later would not appear there.
  LoadOpponents(services.Records());
  settings_ = std::make_unique<match::DominoesGameplaySettings>(
      std::array<match::DominoesMode*, 3>{&draw_, &block_, &allFives_}, Pointers(online_), Pointers(offline_), profile_,
      levels_, variables_.Settings(), dynamicDifficulty_, services.GetEngine().GetRandom());
  settings_->allFivesAdditionalTutorial = &variables_.allFivesAdditionalTutorial;
  settings_->analytics = &services.analytics;
  settings_->wallClock = &services.WallClock();
  settings_->interstitialsAdsHandler = &services.GetAds();
  MakeAnalytics(services, themes);
}

void MatchHub::MakeAnalytics(Services& app, Themes& themes) {
  auto& stock = app.Profile().GetInventory();
  using profile::Stock;
  // Theme and room come through callbacks, so analytics gets the value current at the time of the
  // call. They capture the themes and services by reference, and both must outlive the handler.
  analytics_ = std::make_unique<services::AnalyticsHandler>(
      app.bus, app.zentrove,
      services::AnalyticsSources{
          .profile = app.Profile().Handler(),
          .stocks = {stock.Coins(), stock.Get(Stock::RedrawDominoes), stock.Get(Stock::RemoveDomino),
                     stock.Get(Stock::ShowDominoes), stock.Get(Stock::ChangeDomino), stock.Get(Stock::Hints),
                     stock.Get(Stock::LuckyDraw)},
          .match = *settings_,
          .tileTheme = [&themes] { return themes.TileItem(); },
          .tableTheme = [&themes] { return themes.TableItem(); },
          .currentLanguage = app.settings.language,
          .playingRoom = [&app] { return app.GetLeagues().PlayingRoom(); },
          .currentProgression = app.Profile().Stored().roundsStarted,
          .progressionEvents = kProgressionEvents,
          .levelEvents = kLevelEvents,
          .clock = app.WallClock()});
  // The profile's own events go out through the same handler.
  app.Profile().Events().SetHandler(analytics_.get());
}

// Every opponent, online or offline, is given a pointer to the same difficulty record, so the
// records must live as long as the opponents.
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
