#include "events/common/reward_collect.hpp"

#include <algorithm>

#include "engine/task/frame_loop.hpp"
#include "profile/ui/reward_items.hpp"

namespace events {
namespace {
// How often a collect that waits to close its popup looks whether the popup is on top again.
constexpr auto kOnTopPoll = std::chrono::milliseconds(200);

std::vector<foundation::RewardConfig> Positive(std::vector<foundation::RewardConfig> rewards) {
  std::erase_if(rewards, [](const foundation::RewardConfig& reward) { return reward.amount <= 0; });
  return rewards;
}
}  // namespace

void ShowEventRewards(const RewardCollect& parts, const std::vector<foundation::RewardConfig>& rewards, bool doubled) {
  profile::ShowRewardItems(parts.kit, parts.rewardsParent, parts.profile, rewards, doubled, true);
}

engine::Task<> CollectEventRewards(RewardCollect parts, std::string source, bool doubled,
                                   std::vector<foundation::RewardConfig> rewards, engine::CancellationToken token) {
  rewards = Positive(std::move(rewards));
  if (doubled) ShowEventRewards(parts, rewards, true);
  std::vector<std::string> names;
  for (const auto& reward : rewards) names.push_back(reward.reward);
  // Shown first: a panel that wakes shows its placeholder until its counter is set.
  parts.topPanel.ShowPanels(names);
  for (const auto& name : names) {
    if (auto* counter = parts.topPanel.GetPanelCounter(name)) counter->SetCounter();
  }
  auto flights = profile::FlightsToBar(parts.flightParent, parts.topPanel, rewards,
                                       profile::RewardItemPositions(parts.rewardsParent), parts.landed);
  parts.profile.AddRewards(std::move(source), doubled, rewards, std::move(flights)).Detach();
  co_await engine::Delay(parts.beforeClose, token);
  if (!parts.ownState) co_return;
  // Only the popup that asked closes, and only once it is on top: one opened over it stays, and one
  // the player has closed already is not closed again.
  auto listed = [&parts] { return std::ranges::find(parts.ui.History(), parts.ownState) != parts.ui.History().end(); };
  while (listed() && parts.ui.CurrentState() != parts.ownState) co_await engine::Delay(kOnTopPoll, token);
  if (parts.ui.CurrentState() == parts.ownState) parts.ui.OnBack();
}

}  // namespace events
