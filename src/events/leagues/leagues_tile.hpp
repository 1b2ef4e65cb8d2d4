// The leagues on home: their tile in the events hub (the padlock and the level they open at, or the
// player's rank with the league's badge and name and the last change of rank), and the home tutorial
// step that points at the tile once they open.
#pragma once

#include <array>
#include <functional>

#include "engine/core/event.hpp"
#include "events/hub/event_tile.hpp"
#include "events/leagues/league_looks.hpp"
#include "events/leagues/leagues_handler.hpp"
#include "foundation/remote/internet_reachability.hpp"
#include "foundation/ui/ui_behaviour.hpp"
#include "foundation/ui/ui_state.hpp"

namespace events {

struct LeaguesTileView {
  engine::Image& leagueBadge;
  engine::Label& rank;
  engine::Label& rankDifference;
  engine::Label& leagueTitle;
  std::array<engine::Node*, 2> arrows;  // up, down
};

// Draws the leagues' own part into the tile's content.
LeaguesTileView BuildLeaguesTileView(widgets::Kit& kit, EventTile& tile);

class LeaguesEventHubComponenet : public foundation::UIBehaviour_Component {
 public:
  struct Parts {
    EventTile& tile;
    LeaguesTileView view;
    LeaguesHandler& handler;
    // The last rank change: positive when the rank improved.
    const foundation::IntVariable& lastCalculatedRankDifference;
    const profile::ExpHandler& expHandler;
    engine::Event<>& onLevelUp;
    engine::Event<foundation::Language>* languageChanged = nullptr;
    const foundation::Localizer* localizer = nullptr;
    foundation::BoolVariable& showIndicator;
    const foundation::InternetReachability& connection;
    foundation::UIStateBase& noConnectionState;
    foundation::UIStateBase& leaguesState;
    // Raised when the game comes back from the background: idle hours may have worsened the rank.
    foundation::SimpleEvent* cameBack = nullptr;
  };

  explicit LeaguesEventHubComponenet(Parts parts);

  void Activated() override;
  void Deactivated() override;
  void UpdateView();
  void UpdateIndicator();
  void PlayButtonClicked();

 private:
  bool Locked() const { return parts_.expHandler.PlayerLevel() < parts_.handler.UnlockLevel(); }

  Parts parts_;
  engine::Subscription click_;
  engine::Subscription levelUp_;
  engine::Subscription language_;
  engine::Subscription indicator_;
  engine::Subscription cameBack_;
};

}  // namespace events
