/*
 * Redraws the hub tile from the tournaments' record, the player's level and the language, and
 * picks the screen its press opens. Activation subscribes the two update methods and deactivation
 * drops the subscriptions; each update rewrites its part from the current values.
 */
#include "events/tournaments/tournaments_hub_tile.hpp"

namespace events {

void TournamentsEventHubComponent::Activated() {
  UIBehaviour_Component::Activated();
  auto& variables = parts_.tournaments.Variables();
  subscriptions_ += variables.showIndicator.Subscribe([this] { UpdateIndicator(); });
  subscriptions_ += parts_.playerLevel.Subscribe([this] { UpdateView(); });
  subscriptions_ += parts_.languageChanged.Subscribe([this](foundation::Language) { UpdateView(); });
  subscriptions_ += parts_.tournaments.OnTournamentDataChanged.Subscribe([this] { UpdateView(); });
  // Draws the tile at once, since changes made while it was inactive reached no subscription.
  UpdateIndicator();
  UpdateView();
}

void TournamentsEventHubComponent::Deactivated() {
  UIBehaviour_Component::Deactivated();
  subscriptions_.Clear();
}

bool TournamentsEventHubComponent::Locked() const {
  return parts_.playerLevel.Value() < parts_.tournaments.Variables().unlockLevel.Value();
}

void TournamentsEventHubComponent::UpdateView() {
  const bool locked = Locked();
  auto& tile = parts_.tile;
  tile.lockedView.SetActive(locked);
  tile.content.SetActive(!locked);
  if (locked) {
    parts_.localizer.Localize("reach_lvl", tile.levelText, parts_.tournaments.Variables().unlockLevel.Value());
  }
  // SecondsLeft is 0 while a tournament waits to be entered, so the timer is hidden then too.
  tile.timerRoot.SetActive(!locked && parts_.tournaments.SecondsLeft() > 0);
  const auto* cup = parts_.trophies.GetTrophy(parts_.tournaments.CurrentTournamentName());
  // With no trophy sprite for the name the image turns transparent; its old sprite stays but is
  // not seen.
  parts_.cup.color = cup ? engine::Color::White() : engine::Color::Clear();
  if (cup) parts_.cup.sprite = *cup;
}

void TournamentsEventHubComponent::UpdateIndicator() {
  parts_.tile.indicator.SetActive(parts_.tournaments.Variables().showIndicator.Value());
}

void OpenTournaments(bool needsConnection, bool online, foundation::UIStateBase& tournamentsState,
                     foundation::UIStateBase& noConnection) {
  if (!needsConnection || online) {
    tournamentsState.Activate();
  } else {
    noConnection.Activate();
  }
}

}  // namespace events
