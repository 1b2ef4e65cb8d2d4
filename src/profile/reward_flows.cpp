// The flows that grant rewards: match, round and league rewards from the summary, listed rewards
// (level-ups, spins, races, tournaments), free coins and experience, and a delivered pack's show.
#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/task/frame_loop.hpp"
#include "profile/profile_handler.hpp"
#include "profile/reward_names.hpp"

namespace profile {
namespace {
// Long enough for the flights to land before a level-up popup covers them.
constexpr auto kBeforeLevelUp = std::chrono::milliseconds(2000);
// How often AwaitLevelUp looks whether the level-up popup is still open.
constexpr auto kPopupPoll = std::chrono::milliseconds(100);

// The result points into the configuration's own list, so it is good only while that list stands
// unchanged. Null means that the mode has no entry.
const foundation::MatchRewards* MatchEntry(const foundation::MatchConfig& config, rules::EMode mode) {
  auto it = std::find_if(config.matchRewards.begin(), config.matchRewards.end(),
                         [&](const auto& entry) { return entry.mode == static_cast<int>(mode); });
  return it == config.matchRewards.end() ? nullptr : &*it;
}

const foundation::RoundRewards* RoundEntry(const foundation::MatchConfig& config, rules::EMode mode) {
  auto it = std::find_if(config.roundRewards.begin(), config.roundRewards.end(),
                         [&](const auto& entry) { return entry.mode == static_cast<int>(mode); });
  return it == config.roundRewards.end() ? nullptr : &*it;
}

foundation::RewardConfig Reward(std::string name, int amount) { return {std::move(name), amount, {}}; }

// Something to await for the flows that are not coroutines themselves and find nothing to grant.
engine::Task<> Nothing() { co_return; }
}  // namespace

std::vector<foundation::RewardConfig> ProfileHandler::GetMatchRewards(bool isMatchWon, rules::EMode mode) const {
  const auto* entry = MatchEntry(parts_.exp.MatchConfig(), mode);
  if (!entry) return {};
  // Coins come first in this list, while the flights of the match flows have experience at 0 and
  // coins at 1; the two orders must not be mixed up.
  return {Reward("coins", isMatchWon ? entry->wonMatchCoins : entry->lostMatchCoins),
          Reward("exp", isMatchWon ? entry->wonMatchExp : entry->lostMatchExp)};
}

std::vector<foundation::RewardConfig> ProfileHandler::GetRoundRewards(bool isRoundWon, rules::EMode mode) const {
  const auto* entry = RoundEntry(parts_.exp.MatchConfig(), mode);
  if (!entry) return {};
  // The limit itself still passes: with a limit of 3 the counter values 0 to 3 earn and 4 does
  // not. An unearned round still lists both rewards, with an amount of 0.
  const bool earned = RoundsStarted() >= entry->rewardUnlock && entry->limitPerMatch >= roundRewardsCounter_;
  return {Reward("coins", earned ? (isRoundWon ? entry->wonCoins : entry->lostCoins) : 0),
          Reward("exp", earned ? (isRoundWon ? entry->wonExp : entry->lostExp) : 0)};
}

std::vector<foundation::RewardConfig> ProfileHandler::GetLevelUpRewards() const {
  const auto& table = parts_.exp.MatchConfig().expConfigs;
  if (table.empty()) return {};
  // An entry's rewards belong to leaving its level, so reaching level 5 pays those of the entry
  // for level 4. When no entry fits, the last one in the table pays.
  auto it = std::find_if(table.begin(), table.end(), [&](const auto& entry) { return entry.level + 1 == Level(); });
  return it == table.end() ? table.back().rewards : it->rewards;
}

std::vector<foundation::RewardConfig> ProfileHandler::GetFreeCoinsReward() const {
  return parts_.freeCoins.Value().rewards;
}

void ProfileHandler::AwardHardCurrency(int amount, const std::string& source) {
  // The flows here credit coins through this method, so that the extension hears of each grant as
  // well.
  parts_.inventory.Coins().Award(amount, source);
  parts_.zentrove.CoinsEarned();
}

void ProfileHandler::Fly(RewardFlight kind, int amount, const Flights& flights, size_t index) {
  // A flight is only the show of a grant: without a parent, a start or a target it is left out,
  // and its callback is not passed on either. A missing callback alone does not stop the flight.
  if (!flights.parent || index >= flights.starts.size() || index >= flights.targets.size()) return;
  auto callback = index < flights.callbacks.size() ? flights.callbacks[index] : std::function<void()>();
  // Detached, so the granting flow goes on without waiting for the flight to land.
  parts_.flights.Show(kind, amount, flights.starts[index], flights.targets[index], *flights.parent, callback).Detach();
}

engine::Task<> ProfileHandler::AddMatchRewards(bool isMatchWon, bool doubleReward, rules::EMode mode, Flights flights) {
  const auto* entry = MatchEntry(parts_.exp.MatchConfig(), mode);
  if (!entry) {
    engine::log::Error("Profile", "No match rewards for mode {}", rules::Name(mode));
    return Nothing();
  }
  // Amounts takes experience before coins. The numbers are copied out of the entry here, so the
  // task that waits later holds no pointer into the configuration.
  Amounts amounts{isMatchWon ? entry->wonMatchExp : entry->lostMatchExp,
                  isMatchWon ? entry->wonMatchCoins : entry->lostMatchCoins};
  return GrantExpAndCoins(amounts, doubleReward, "gameplay_reward", std::move(flights));
}

engine::Task<> ProfileHandler::AddRoundRewards(bool isRoundWon, bool doubleReward, rules::EMode mode, Flights flights) {
  const auto* entry = RoundEntry(parts_.exp.MatchConfig(), mode);
  if (!entry) {
    engine::log::Error("Profile", "No round rewards for mode {}", rules::Name(mode));
    return Nothing();
  }
  Amounts amounts{isRoundWon ? entry->wonExp : entry->lostExp, isRoundWon ? entry->wonCoins : entry->lostCoins};
  return GrantExpAndCoins(amounts, doubleReward, "gameplay_round_reward", std::move(flights));
}

engine::Task<> ProfileHandler::AddLeagueRewards(bool isMatchWon, bool doubleReward, foundation::LeagueReward coins,
                                                foundation::LeagueReward exp, Flights flights) {
  // The parameters come as coins and then experience, but Amounts wants experience first.
  Amounts amounts{isMatchWon ? exp.won : exp.lost, isMatchWon ? coins.won : coins.lost};
  return GrantExpAndCoins(amounts, doubleReward, "league_reward", std::move(flights));
}

// The arguments are taken by value because the coroutine goes on after its first wait, when
// references to a caller's temporaries could be dead.
engine::Task<> ProfileHandler::GrantExpAndCoins(Amounts amounts, bool doubleReward, std::string source,
                                                Flights flights) {
  // Read before the experience is added, as the comparison afterwards is what tells a level-up.
  const int levelBefore = Level();
  bool levelChanged = false;
  if (amounts.exp > 0) {
    const int exp = doubleReward ? amounts.exp * 2 : amounts.exp;
    parts_.exp.AddExp(exp, source);
    levelChanged = Level() != levelBefore;
    // The flight shows the doubled amount, the same as was credited: 50 with doubling adds and
    // shows 100.
    Fly(RewardFlight::Exp, exp, flights, 0);
  }
  const int coins = doubleReward ? amounts.coins * 2 : amounts.coins;
  if (coins > 0) {
    AwardHardCurrency(coins, source);
    Fly(RewardFlight::Coin, coins, flights, 1);
  }
  // Both grants are credited by now; what follows is only waiting and the popup.
  co_await AwaitLevelUp(levelChanged);
}

// Waits for the flights, opens the popup if the level changed and ends once none is active.
// Without a level-up it still takes both delays, 2100 milliseconds together.
engine::Task<> ProfileHandler::AwaitLevelUp(bool levelChanged) {
  co_await engine::Delay(kBeforeLevelUp);
  if (levelChanged) {
    parts_.analytics.SendLevelUpEvent();
    parts_.exp.ShowLevelUpPopup();
  }
  // One pause before the first test gives a popup just asked for time to become active; tested at
  // once, it could be missed and the flow would end early.
  co_await engine::Delay(kPopupPoll);
  while (IsLevelUpPopupActive()) co_await engine::Delay(kPopupPoll);
}

engine::Task<> ProfileHandler::AddRewards(std::string source, bool doubleReward,
                                          std::vector<foundation::RewardConfig> rewards, Flights flights) {
  // The index counts skipped rewards too, so starts, targets and callbacks must line up with the
  // whole list: in a list of experience and then coins, the coins fly with element 1.
  for (size_t i = 0; i < rewards.size(); ++i) {
    const auto& reward = rewards[i];
    const int amount = doubleReward ? reward.amount * 2 : reward.amount;
    auto flight = FlightOf(reward.reward);
    // Names with no flight are passed over, and so is experience, which is granted by other flows.
    if (!flight || *flight == RewardFlight::Exp) continue;
    if (*flight == RewardFlight::Coin) {
      AwardHardCurrency(amount, source);
    } else {
      // The stock is used without a test, so each name whose flight is neither experience nor
      // coins must have one in StockOf.
      parts_.inventory.Get(*StockOf(reward.reward)).Award(amount, source);
    }
    Fly(*flight, amount, flights, i);
  }
  co_return;
}

engine::Task<> ProfileHandler::AddFreeCoins(std::vector<foundation::RewardConfig> rewards, Flights flights) {
  // The crediting happens here, before the list is moved away, since AddShopRewards only shows
  // flights.
  for (const auto& reward : rewards) AwardHardCurrency(reward.amount, "free_coins");
  AddShopRewards(std::move(rewards), std::move(flights)).Detach();
  co_return;
}

// Credits nothing: whoever calls it must have granted the rewards already. Experience and lucky
// spins get no flight here, but they keep their place in the index.
engine::Task<> ProfileHandler::AddShopRewards(std::vector<foundation::RewardConfig> rewards, Flights flights) {
  for (size_t i = 0; i < rewards.size(); ++i) {
    auto flight = FlightOf(rewards[i].reward);
    if (!flight || *flight == RewardFlight::Exp || *flight == RewardFlight::LuckySpin) continue;
    Fly(*flight, rewards[i].amount, flights, i);
  }
  co_return;
}

engine::Task<> ProfileHandler::AddFreeExp(foundation::RewardConfig reward, Flights flights) {
  // The same comparison of levels as in GrantExpAndCoins, for an amount that is never doubled and
  // brings no coins.
  const int levelBefore = Level();
  parts_.exp.AddExp(reward.amount, "free_exp");
  const bool levelChanged = Level() != levelBefore;
  Fly(RewardFlight::Exp, reward.amount, flights, 0);
  co_await AwaitLevelUp(levelChanged);
}

engine::Task<> ProfileHandler::AddLuckySpinReward() { co_return; }

}  // namespace profile
