// What a press of the race's play button does once the rules have decided: the no-internet popup,
// the shop, tickets spent, or a rewarded ad, and then the race screen. The entry ad pays nothing that
// the paused timers wait for, so they run again as soon as it has paid.
#pragma once

#include <functional>

#include "events/races/play_button_rules.hpp"
#include "foundation/ads/rewarded_ads_handler.hpp"

namespace events {

struct RaceEntry {
  foundation::RewardedAdsHandler& rewarded;
  // Spends the price in tickets; false when it could not.
  std::function<bool(int cost)> spendTickets;
  std::function<void()> open;
  std::function<void()> openShop;
  std::function<void()> noInternet;
};

inline constexpr const char* kRaceEntryPlacement = "start_epic_race";

// A closed or missing ad, or tickets that could not be spent, open nothing.
void CarryOutPlayPress(PlayPress press, int cost, const RaceEntry& entry);

}  // namespace events
