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

void CollectiblesSystem::AskForTokens() {
  if (!IsEventEnabled() || !IsEventUnlocked() || !IsEventDownloaded()) return;
  int amount = variables_.tokensPerWin.Value();
  if (!variables_.tutorialCompleted.Value() && Tokens() == 0) amount = AreaCost(0);
  if (amount < 1) return;
  current_.AddTokens(amount, "result_screen");
  onReward.Invoke(amount);
}

int CollectiblesSystem::Areas() const { return std::max(1, static_cast<int>(variables_.areaCosts.Value().size())); }

int CollectiblesSystem::AreaCost(int area) const {
  const auto& costs = variables_.areaCosts.Value();
  if (area < 0 || area >= static_cast<int>(costs.size()) || costs[static_cast<size_t>(area)] < 1) return kDefaultCost;
  return costs[static_cast<size_t>(area)];
}

CollectiblesSystem::Bought CollectiblesSystem::BuyArea() {
  const int area = AreasBought();
  const int cost = AreaCost(area);
  if (area >= Areas() || Tokens() < cost) return Bought::No;
  variables_.tokens.SetValue(Tokens() - cost);
  variables_.tutorialCompleted.SetValue(true);
  if (area + 1 < Areas()) {
    variables_.areasBought.SetValue(area + 1);
    return Bought::Area;
  }
  variables_.areasBought.SetValue(0);
  variables_.eventIndex.SetValue(variables_.eventIndex.Value() + 1);
  return Bought::EventComplete;
}

foundation::TL_Reward CollectiblesSystem::EventReward() const {
  auto reward = variables_.eventReward.Value();
  auto flight = profile::FlightOf(reward.id);
  if (!flight || *flight == profile::RewardFlight::Exp || reward.amount < 1) return {"coins", 200};
  return reward;
}

}  // namespace events
