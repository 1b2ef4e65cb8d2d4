/*
 * Decides whether a press enters the current tournament and at what price, keyed by the count of
 * tournaments played written as text. Connection, state and payment are checked in that order, and
 * the round starts only after all three have passed.
 */
#include "events/tournaments/tournaments_entry.hpp"

#include "engine/core/log.hpp"

namespace events {

std::string TournamentsEntry::Number() const {
  return std::to_string(tournamentsSystem_.Variables().tournamentsPlayed.Value());
}

int TournamentsEntry::Cost() const {
  const int cost = tournamentsSystem_.Variables().tournamentCost.Value();
  if (cost < 0) {
    engine::log::Warning("Tournaments", "The tournament cost {} is below 0; the entry is free", cost);
    return 0;
  }
  return cost;
}

bool TournamentsEntry::CostShown() const {
  const auto& unlocked = tournamentsSystem_.Variables().tournamentsUnlocked;
  return !unlocked.Contains(Number()) && Cost() > 0 && !unlocked.Value().empty();
}

TournamentsEntry::Outcome TournamentsEntry::TryEnter() {
  auto& variables = tournamentsSystem_.Variables();
  // An unset online check counts as connected.
  if (variables.tournamentsInternet.Value() && online_ && !online_()) return Outcome::NoConnection;
  // Nothing is spent on a tournament that cannot be entered now.
  if (tournamentsSystem_.TournamentState() != TournamentState::Unlocked) return Outcome::NotOpen;
  const std::string n = Number();
  auto& unlocked = variables.tournamentsUnlocked;
  if (unlocked.Contains(n) || unlocked.Value().empty()) {
    if (!unlocked.Contains(n)) unlocked.Add(n);
    variables.showIndicator.SetValue(false);
  } else {
    // The number is listed only after the spend succeeds, so a refused payment leaves the
    // tournament unpaid.
    if (!currency_.TrySpend(Cost())) return Outcome::NotEnoughCoins;
    unlocked.Add(n);
  }
  tournamentsSystem_.EnterQualifications();
  return Outcome::Entered;
}

}  // namespace events
