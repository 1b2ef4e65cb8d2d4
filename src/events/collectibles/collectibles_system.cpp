/*
 * Keeps the event's tokens and progress in stored variables and takes its rules from remote ones.
 * AskForTokens adds a win's tokens and tells the listeners; BuyArea spends them on the next area
 * and starts a new event after the last. Unusable remote values are left as they are: the methods
 * that read them apply limits and fallbacks, so other code should ask those methods rather than
 * the variables.
 */
#include "events/collectibles/collectibles_system.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "profile/reward_names.hpp"

namespace events {
namespace {
foundation::StoredVariable::Identity Stored(const char* key) { return {key, key}; }
constexpr int kDefaultCost = 10;
}  // namespace

CollectiblesVariables::CollectiblesVariables(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote)
    : tokens(registry, Stored("collectibles_tokens"), 0),
      areasBought(registry, Stored("collectibles_areas_bought"), 0),
      eventIndex(registry, Stored("collectibles_event_index"), 0),
      tutorialCompleted(registry, Stored("collectibles_tutorial_completed"), false),
      homeTutorialShown(registry, Stored("collectibles_home_tutorial_shown"), false),
      enabled(registry, remote, Stored("collectibles_enabled")),
      unlockLevel(registry, remote, Stored("collectibles_unlock_level")),
      tokensPerWin(registry, remote, Stored("collectibles_tokens_per_win")),
      areaCosts(registry, remote, Stored("collectibles_area_costs")),
      eventReward(registry, remote, Stored("collectibles_event_reward")) {}

void CollectibleCurrentEvent::AddTokens(int amount, const std::string& source) {
  variables_.tokens.SetValue(variables_.tokens.Value() + amount);
  if (analytics_) analytics_->LogEvent("keys_gained", "amount", int64_t{amount});
  engine::log::Info("Collectibles", "{} tokens from {}", amount, source);
}

// Only warns and changes no value. The methods below call it on every read, so it remembers what
// it last checked and repeats a warning only after the remote value has changed.
void CollectiblesSystem::CheckRemoteValues() const {
  const auto& costs = variables_.areaCosts.Value();
  if (costsChecked_ != costs) {
    costsChecked_ = costs;
    if (costs.size() > static_cast<size_t>(kCollectibleAreas)) {
      engine::log::Warning("Collectibles", "{} area costs for a picture of {} areas: the areas past it are not sold",
                           costs.size(), kCollectibleAreas);
    }
    for (size_t area = 0; area < costs.size(); ++area) {
      if (costs[area] < 1) {
        engine::log::Warning("Collectibles", "Area {} costs {}: it costs {} instead", area + 1, costs[area],
                             kDefaultCost);
      }
    }
  }
  const int perWin = variables_.tokensPerWin.Value();
  if (tokensPerWinChecked_ != perWin) {
    tokensPerWinChecked_ = perWin;
    if (perWin < 1) engine::log::Warning("Collectibles", "{} tokens a win: a won match earns none", perWin);
  }
}

void CollectiblesSystem::AskForTokens() {
  if (!IsEventEnabled() || !IsEventUnlocked() || !IsEventDownloaded()) return;
  CheckRemoteValues();
  int amount = variables_.tokensPerWin.Value();
  // Until the first purchase, a player with no tokens gets exactly the price of the first area,
  // whatever a win normally pays. If that area costs 10 and a win pays 3, this win pays 10.
  if (!variables_.tutorialCompleted.Value() && Tokens() == 0) amount = AreaCost(0);
  if (amount < 1) return;
  current_.AddTokens(amount, "result_screen");
  onReward.Invoke(amount);
}

int CollectiblesSystem::Areas() const {
  CheckRemoteValues();
  // An empty list still gives one area, sold at the default cost, so an event can always be
  // completed.
  return std::clamp(static_cast<int>(variables_.areaCosts.Value().size()), 1, kCollectibleAreas);
}

int CollectiblesSystem::AreaCost(int area) const {
  CheckRemoteValues();
  const auto& costs = variables_.areaCosts.Value();
  // The bounds are tested before the list is read, so the screen may ask the cost of covers that
  // are not on sale.
  if (area < 0 || area >= static_cast<int>(costs.size()) || costs[static_cast<size_t>(area)] < 1) return kDefaultCost;
  return costs[static_cast<size_t>(area)];
}

CollectiblesSystem::Bought CollectiblesSystem::BuyArea() {
  const int area = NextArea();
  const int cost = AreaCost(area);
  if (Tokens() < cost) return Bought::No;
  variables_.tokens.SetValue(Tokens() - cost);
  variables_.tutorialCompleted.SetValue(true);
  if (area + 1 < Areas()) {
    variables_.areasBought.SetValue(area + 1);
    return Bought::Area;
  }
  // With five areas, buying area 3 stores 4, while buying area 4 comes here: progress returns to 0
  // and the event index goes up. The reward is not granted here; the caller does that on
  // EventComplete.
  variables_.areasBought.SetValue(0);
  variables_.eventIndex.SetValue(variables_.eventIndex.Value() + 1);
  return Bought::EventComplete;
}

foundation::TL_Reward CollectiblesSystem::EventReward() const {
  auto reward = variables_.eventReward.Value();
  auto flight = profile::FlightOf(reward.id);
  // A reward with no known flight, one of the Exp kind, or an amount below 1 is replaced by 200
  // coins, so a completed event does not end with nothing to grant.
  if (!flight || *flight == profile::RewardFlight::Exp || reward.amount < 1) return {"coins", 200};
  return reward;
}

}  // namespace events
