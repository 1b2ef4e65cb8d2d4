// What the race's play button asks of the player before the race screen opens: nothing, tickets or
// a rewarded ad. The rules read the race and the stocks as they stand at the press.
#pragma once

namespace events {

struct PlayButtonRules {
  int racesPlayed = 0;
  bool screenOpened = false;
  bool adRequired = false;
  int ticketCost = 0;
  int tickets = 0;

  // The first race ever, a race already entered, or a start that asks for neither.
  bool IsFree() const { return racesPlayed == 0 || screenOpened || (!adRequired && ticketCost == 0); }
  int Cost() const { return ticketCost; }
  // A price of one ticket is paid only by a player who holds it; the others watch an ad instead.
  bool ShouldUseTickets() const { return !IsFree() && ticketCost > 0 && (ticketCost > 1 || tickets >= Cost()); }
  bool ShouldWatchAd() const { return !IsFree() && !ShouldUseTickets(); }
  bool ShouldShowTickets() const { return ShouldUseTickets() || !IsFree(); }
};

// What a press of the play button does.
enum class PlayPress { NoInternet, OpenShop, SpendTickets, WatchAd, Open };

inline PlayPress DecidePlayPress(const PlayButtonRules& rules, int loadedPlayers, bool online) {
  if (loadedPlayers < 4 || !online) return PlayPress::NoInternet;
  if (rules.ShouldUseTickets()) return rules.tickets < rules.Cost() ? PlayPress::OpenShop : PlayPress::SpendTickets;
  return rules.ShouldWatchAd() ? PlayPress::WatchAd : PlayPress::Open;
}

}  // namespace events
