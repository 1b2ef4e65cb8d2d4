// The tournaments' tile of the events hub: locked with the level to reach below the unlock level,
// otherwise the current tournament's cup and its countdown; the news badge while the tournaments
// are new to the player. Its press opens the tournament, or the no-connection popup when the
// tournaments need a connection and there is none.
#pragma once

#include <functional>

#include "engine/render/image.hpp"
#include "events/hub/event_tile.hpp"
#include "events/tournaments/tournaments_system.hpp"
#include "events/tournaments/tournaments_trophies.hpp"
#include "foundation/localization/localizer.hpp"
#include "foundation/ui/ui_behaviour.hpp"

namespace events {

class TournamentsEventHubComponent : public foundation::UIBehaviour_Component {
 public:
  struct Parts {
    EventTile tile;
    TournamentsSystem& tournaments;
    foundation::IntVariable& playerLevel;
    const foundation::Localizer& localizer;
    engine::Event<foundation::Language>& languageChanged;
    const TournamentsTrophiesData& trophies;
    engine::Image& cup;
  };

  explicit TournamentsEventHubComponent(Parts parts) : parts_(std::move(parts)) {}

  void Activated() override;
  void Deactivated() override;
  void UpdateView();
  void UpdateIndicator();
  bool Locked() const;

 private:
  Parts parts_;
  engine::Subscriptions subscriptions_;
};

// The open button's rule: the tournament screen, unless the tournaments need a connection that is
// missing, when the no-connection popup opens instead.
void OpenTournaments(bool needsConnection, bool online, foundation::UIStateBase& tournamentsState,
                     foundation::UIStateBase& noConnection);

}  // namespace events
