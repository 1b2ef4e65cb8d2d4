// The tournaments as the app builds them: the service over its stored and remote values, ticked
// once a second, the hooks the match and its summary call, the level-up banner's switch, and the
// tournament screen with its rewards popups.
#pragma once

#include <functional>
#include <memory>

#include "events/tournaments/tournaments_entry.hpp"
#include "events/tournaments/tournaments_logic.hpp"
#include "events/tournaments/tournaments_system.hpp"
#include "events/tournaments/tournaments_trophies.hpp"
#include "foundation/events/payloads.hpp"
#include "foundation/events/tutorial_events.hpp"
#include "foundation/time/time_updater.hpp"
#include "hud/summary/summary_features.hpp"
#include "profile/ui/level_up_popup.hpp"
#include "profile/ui/resources_top_panel.hpp"
#include "widgets/kit.hpp"

namespace events {
struct TournamentTrophyIcon;
class UI_TournamentScreen;
class UI_TournamentsRewards;
}  // namespace events

namespace app {

class Services;
class EventsHubParts;

class Tournaments : public foundation::TickedTimer {
 public:
  Tournaments(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote,
              const platform::WallClock& clock, const foundation::IntVariable& playerLevel,
              events::TrophiesSystem& trophies, const foundation::BoolVariable& tournamentsActive);

  // Once the saved progress has loaded: the state is brought up to the clock, then ticked.
  void Start(foundation::TimeUpdater& timeUpdater);
  ~Tournaments() override;
  void Update() override { system_.Update(); }

  events::TournamentsVariables& Variables() { return variables_; }
  events::TournamentsSystem& System() { return system_; }
  events::DominoesTournamentHelper& Helper() { return helper_; }
  // The level-up popup's tournaments banner.
  profile::LevelUpFeature LevelUpFeature();

 private:
  events::TournamentsVariables variables_;
  events::TournamentsSystem system_;
  events::DominoesTournamentHelper helper_;
  foundation::TimeUpdater* timeUpdater_ = nullptr;
};

// The summary's return to the tournament after a tournament match, and the events indicator.
void AddSummaryTournaments(Services& services, hud::SummaryFeatures& features);
// The level-up popup announces tournaments at their level.
void AddLevelUpTournaments(Services& services, profile::UI_LevelUpPopup& levelUp);

// The tournament screen, its rewards popup and the final's rewards popup. `play` starts a
// tournament match in a mode.
class TournamentScreens {
 public:
  TournamentScreens(widgets::Kit& kit, Services& services, engine::Node& canvas,
                    profile::UI_ResourcesTopPanel& topPanel, std::function<void(rules::EMode)> play);
  ~TournamentScreens();

  const events::TournamentsTrophiesData& Trophies() const { return *trophiesData_; }
  // The hub's tournaments tile, home's tournaments entry and home's tutorial step.
  void AddHubTile(EventsHubParts& hub);

 private:
  void BuildTutorial(widgets::Kit& kit, engine::Node& canvas, events::UI_TournamentScreen& screen);

  Services& services_;
  foundation::HighlightObjectEvent highlight_;
  foundation::SimpleEvent deactivateHighlight_;
  foundation::TutorialHelperEvents helperEvents_;
  std::unique_ptr<events::TournamentsTrophiesData> trophiesData_;
  std::unique_ptr<events::DominoesTournamentsLogic> logic_;
  std::unique_ptr<events::TournamentsEntry> entry_;
  std::unique_ptr<events::TournamentTrophyIcon> trophyIcon_;
};

}  // namespace app
