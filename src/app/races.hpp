// The epic race as the app builds it: the race over the stored record, moved on by the clock and by
// won matches (the summary's nodes and the game manager's win step), its trophies and the theme
// item a won race unlocks; the race screen with its track, the race popup with its claim, the entry
// on home with its play button and tutorials.
#pragma once

#include <memory>
#include <optional>

#include "app/events_hub.hpp"
#include "app/services.hpp"
#include "events/races/epic_races_system.hpp"
#include "events/races/play_button_rules.hpp"
#include "hud/summary/summary_features.hpp"
#include "profile/ui/level_up_popup.hpp"
#include "profile/ui/resources_top_panel.hpp"
#include "widgets/kit.hpp"

namespace events {
class UI_EpicRaceScreen;
class UI_EpicRacePopup;
}  // namespace events

namespace app {

// The level-up popup's banner of the race.
profile::LevelUpFeature EpicRaceLevelUp(Services& services);

class EpicRaces {
 public:
  EpicRaces(widgets::Kit& kit, Services& services, engine::Node& canvas, profile::UI_ResourcesTopPanel& topPanel,
            foundation::SimpleEvent& incrementScore);
  ~EpicRaces();

  events::EpicRacesSystem& System() { return *system_; }
  // What the match's summary asks of the race, and its news flag.
  hud::SummaryEpicRace& Summary();
  hud::SummaryIndicator Indicator();
  // The race's tile in the events hub, its two home tutorial steps and its cups in the cabinet.
  void AddToHub(EventsHubParts& hub);

  // The play button's press: free, with tickets or with an ad, then the race screen.
  void Play();
  events::PlayButtonRules PlayRules() const;
  // Opens the race popup when the race owes one and the race screen is up, or, for a race's end,
  // home is up and done with its own popups.
  void ShowOwedPopup();

 private:
  class RaceSummary;
  void OpenRace();
  void AddTutorials(EventsHubParts& hub, events::EventTile& tile);
  void PaintCup(engine::Node& picture, engine::Label& name, const events::TrophyData& trophy);
  void BuildTicker(engine::Node& canvas);
  bool MayGreetOnHome() const;
  static engine::Task<bool> GreetOnHome(EpicRaces* self, engine::CancellationToken token);

  widgets::Kit& kit_;
  Services& services_;
  std::unique_ptr<events::EpicRacesSystem> system_;
  std::unique_ptr<events::EpicRaceShouldIncrementScoreCondition> shouldIncrement_;
  std::unique_ptr<RaceSummary> summary_;
  events::UI_EpicRaceScreen* screen_ = nullptr;
  events::UI_EpicRacePopup* popup_ = nullptr;
  shell::UI_DominoesHomeScreen* home_ = nullptr;
  engine::Subscriptions subscriptions_;
};

}  // namespace app
