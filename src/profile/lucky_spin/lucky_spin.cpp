/*
 * Handles a wheel spin in two steps: Spin pays, picks a slice and records the prize as pending,
 * and Collect later turns that record into a credited reward. The record is a stored variable and
 * holds one prize, so a new spin has to wait until the last one is collected. Prizes come from the
 * remote list, or from the defaults when a check finds a problem in it.
 */
#include "profile/lucky_spin/lucky_spin.hpp"

#include "engine/core/log.hpp"

namespace profile {
namespace {
foundation::StoredVariable::Identity Stored(const char* key) { return {key, key}; }
}  // namespace

LuckySpinVariables::LuckySpinVariables(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote)
    : enabled(registry, remote, Stored("lucky_spin_enabled")),
      unlock(registry, remote, Stored("lucky_spin_unlock")),
      rewardedWhenNoStock(registry, remote, Stored("lucky_spin_rewarded_when_no_stock")),
      prizes(registry, remote, Stored("lucky_spin_prizes")),
      pending(registry, Stored("lucky_spin_pending"), {}) {}

bool LuckySpin::IsUnlocked(int roundsPlayed) const {
  return parts_.variables.enabled.Value() && roundsPlayed >= parts_.variables.unlock.Value();
}

const std::vector<WheelPrize>& LuckySpin::Prizes() const {
  const auto& remote = parts_.variables.prizes.Value().prizes;
  auto problem = WheelPrizesProblem(remote);
  if (!problem) return remote;
  // Said once for each fault, not at every look at the wheel.
  if (*problem != reportedProblem_) {
    engine::log::Warning("LuckySpin", "The wheel shows its default prizes: {}", *problem);
    reportedProblem_ = *problem;
  }
  return DefaultWheelPrizes();
}

SpinPayment LuckySpin::Payment() const {
  return ChooseSpinPayment(parts_.spins.Value(), parts_.variables.rewardedWhenNoStock.Value(),
                           parts_.spins.CanConvertFromHardCurrency());
}

std::optional<int> LuckySpin::Spin() {
  // Tested before paying, so no spin is spent while a prize still waits.
  if (Pending().IsSet()) return std::nullopt;
  if (!parts_.spins.TrySpend(1, kSource)) return std::nullopt;
  const auto& prizes = Prizes();
  const int slice = PickSlice(prizes, parts_.random);
  const auto& prize = prizes[static_cast<size_t>(slice)];
  // Resource and amount are saved along with the slice, so a remote list that changes before
  // Collect does not alter the prize won.
  parts_.variables.pending.SetValue({.slice = slice, .resource = prize.resource, .amount = prize.amount});
  return slice;
}

std::vector<foundation::RewardConfig> LuckySpin::PendingRewards() const {
  const auto& pending = Pending();
  if (!pending.IsSet()) return {};
  foundation::RewardConfig reward;
  reward.reward = pending.resource;
  reward.amount = pending.amount;
  return {reward};
}

bool LuckySpin::Collect(bool doubled, Flights flights) {
  auto rewards = PendingRewards();
  if (rewards.empty()) return false;
  // Cleared before the crediting starts, so a second call finds nothing pending and returns false
  // instead of paying again.
  parts_.variables.pending.SetValue({});
  parts_.profileHandler.AddRewards(kSource, doubled, std::move(rewards), std::move(flights)).Detach();
  // True means that the crediting has been started; the detached task may still be running.
  return true;
}

}  // namespace profile
