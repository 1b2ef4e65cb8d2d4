// The leagues as the app builds them: their stored and remote values with the other stored values,
// the handler once experience and the texts exist, and what the summary, the level-up popup, the
// match's analytics and the screens ask of them.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/random.hpp"
#include "events/leagues/leagues_handler.hpp"
#include "events/leagues/leagues_screen.hpp"
#include "hud/summary/summary_features.hpp"
#include "match/gameplay_settings.hpp"
#include "match/mode.hpp"
#include "profile/ui/level_up_popup.hpp"
#include "services/analytics_handler.hpp"
#include "widgets/kit.hpp"

namespace app {

class EventsHubParts;
class Services;

class Leagues {
 public:
  Leagues(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote);
  ~Leagues();

  // Once experience and the texts exist, and before the main systems are announced.
  void Start(Services& services);

  events::LeaguesVariables& Variables() { return variables_; }
  events::LeaguesHandler& Handler() { return *handler_; }

  // What the summary asks: `currentRoom` is the room of the match being played, if it is a league's.
  hud::SummaryLeagues& Summary(std::function<std::optional<match::LeagueRoomData>()> currentRoom);
  // The summary's news of the leagues, lit while they are on and unlocked.
  hud::SummaryIndicator Indicator();
  // What the level-up popup asks of the leagues: their list, each one's banner and the news mark.
  profile::LevelUpUnlocks LevelUpUnlocks();
  services::LeagueRoom PlayingRoom() const;

  // The leagues screen, whose play button starts a league match through `play`, the hub's tile that
  // leads to it and the home tutorial that points at the tile.
  void Build(widgets::Kit& kit, engine::Node& canvas, EventsHubParts& hub,
             std::function<void(rules::EMode, const match::LeagueRoomData&)> play);

 private:
  class SummaryHooks;
  class LevelUpHooks;

  events::LeaguesVariables variables_;
  // The shown player counts draw from a source of the leagues' own, so that they never move the deals.
  engine::Random random_;
  std::unique_ptr<events::LeaguesHandler> handler_;
  void AddTile(widgets::Kit& kit, EventsHubParts& hub);

  std::unique_ptr<SummaryHooks> summary_;
  std::unique_ptr<LevelUpHooks> levelUp_;
  Services* services_ = nullptr;
  std::unique_ptr<events::LeaguesScreen> screen_;
};

// The summary's part of the leagues: the rank, the room's rewards of a league match, the news mark and
// the leagues screen that a league match returns to.
void AddSummaryLeagues(Services& services, const match::DominoesGameplaySettings& settings,
                       hud::SummaryFeatures& features);

}  // namespace app
