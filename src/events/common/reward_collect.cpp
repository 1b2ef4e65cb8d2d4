#include "events/common/reward_collect.hpp"

#include "engine/task/frame_loop.hpp"
#include "profile/ui/reward_items.hpp"

namespace events {
namespace {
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
  // The player may have closed it already, or opened something over it: then it is not ours to close.
  if (parts.ownState && parts.ui.CurrentState() == parts.ownState) parts.ui.OnBack();
}

}  // namespace events
