/*
 * Carries a decided press out through the entry's callbacks, directly or after a rewarded ad.
 */
#include "events/races/race_entry.hpp"

namespace events {

void CarryOutPlayPress(PlayPress press, int cost, const RaceEntry& entry) {
  switch (press) {
    case PlayPress::NoInternet:
      entry.noInternet();
      return;
    case PlayPress::OpenShop:
      entry.openShop();
      return;
    case PlayPress::SpendTickets:
      if (entry.spendTickets(cost)) entry.open();
      return;
    case PlayPress::WatchAd: {
      auto& rewarded = entry.rewarded;
      // The callback copies open and keeps only the handler by reference, so the entry need not
      // outlive the ad.
      rewarded.ShowRewardAd(kRaceEntryPlacement, [&rewarded, open = entry.open] {
        rewarded.ResumeTimers();
        open();
      });
      return;
    }
    case PlayPress::Open:
      entry.open();
      return;
  }
}

}  // namespace events
