// The player's profile: match statistics, the last results per mode, the name and photo, the coins
// and stocks, and every flow that grants a reward. The match tells it when rounds and matches start
// and end; the summary, the level-up popup and the offers grant through it.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/image.hpp"
#include "engine/scene/node.hpp"
#include "engine/task/task.hpp"
#include "foundation/remote/internet_reachability.hpp"
#include "foundation/remote/records.hpp"
#include "foundation/ui/ui_state.hpp"
#include "profile/exp_handler.hpp"
#include "profile/flying_reward_controller.hpp"
#include "profile/inventory.hpp"
#include "profile/profile_variables.hpp"
#include "rules/game_mode.hpp"
#include "services/player_totals.hpp"
#include "services/zentrove_extension.hpp"

namespace profile {

// The profile's own analytics events.
class ProfileAnalytics {
 public:
  virtual ~ProfileAnalytics() = default;
  virtual void SendLevelUpEvent() = 0;
  virtual void SendProfileNameChangedEvent() = 0;
  virtual void SendProfilePicChangedEvent(const std::string& state) = 0;
  virtual void SendResetStatisticsEvent() = 0;
};

// The player's photo as the profile shows it; `changed` fires when a new one is stored.
class PlayerPhoto {
 public:
  virtual ~PlayerPhoto() = default;
  virtual const engine::SpriteFrame& Sprite() const = 0;
  engine::Event<> changed;
};

// A collection item that unlocks by the number of matches played.
struct CollectibleRule {
  std::string name;
  std::string unlockMethod;
  int unlockAmountRequired = 0;
};

// Where a grant's flights go: one start, target and arrival callback per reward. The match, round
// and league flows use element 0 for experience and 1 for coins.
struct Flights {
  engine::Node* parent = nullptr;
  std::vector<glm::vec3> starts;
  std::vector<glm::vec3> targets;
  std::vector<std::function<void()>> callbacks;
};

class ProfileHandler : public services::PlayerTotals {
 public:
  struct Parts {
    ProfileVariables& stored;
    ExpHandler& exp;
    Inventory& inventory;
    FlyingRewardController& flights;
    ProfileAnalytics& analytics;
    services::ZentroveExtension& zentrove;
    foundation::InternetReachability& reachability;
    const foundation::FreeDailyRewardVariable_Configurable& freeCoins;
    PlayerPhoto& photo;
    foundation::UISystem& ui;
    // The pictures of the reward names, indexed as RewardIcon gives.
    std::array<const engine::SpriteFrame*, kRewardFlights> rewardIcons{};
  };
  // The collection items that unlock by matches played, and the popup that announces one.
  struct Collections {
    std::function<std::vector<CollectibleRule>()> tiles;
    std::function<std::vector<CollectibleRule>()> themes;
    foundation::UIStateBase* unlockState = nullptr;
    // The matches played that the items count; the statistics' own count when none is given. The
    // statistics can be reset, and an item once granted stays so.
    std::function<int()> gamesCount;
  };

  explicit ProfileHandler(Parts parts) : parts_(parts) {}
  void SetCollections(Collections collections) { collections_ = std::move(collections); }

  // Statistics.
  void RoundStart();
  void RoundEnd(bool isRoundWon);
  void MatchEnd(bool wasMatchWon, rules::EMode mode);
  void SetLastGamesArray(rules::EMode mode, bool won);
  void ResetStats();
  const foundation::IntArrayVariable* LastGames(rules::EMode mode) const;

  // The name and photo.
  std::string Name() const;
  void SetPlayerName(const std::string& name);
  const engine::SpriteFrame& AvatarSprite() const { return parts_.photo.Sprite(); }
  PlayerPhoto& Photo() { return parts_.photo; }

  int Coins() const { return parts_.inventory.Coins().Value(); }
  int Level() const override { return parts_.exp.PlayerLevel(); }
  int TotalExp() const { return parts_.exp.TotalXP(); }
  int GamesPlayed() const override { return parts_.stored.gamesPlayed.Value(); }
  int GamesWon() const override { return parts_.stored.gamesWon.Value(); }
  int RoundsWon() const override { return parts_.stored.roundsWon.Value(); }
  int RoundsStarted() const override { return parts_.stored.roundsStarted.Value(); }
  int GlobalRoundsPlayed() const override { return parts_.stored.globalRoundsPlayed.Value(); }
  ExpHandler& Exp() { return parts_.exp; }
  Inventory& GetInventory() { return parts_.inventory; }
  FlyingRewardController& FlyingRewards() { return parts_.flights; }
  services::ZentroveExtension& Zentrove() { return parts_.zentrove; }

  // After a match: announces a collection item unlocked by the matches played.
  bool CheckCollectibles();
  bool IsCollectiblesPopupActive() const;

  // Reward lists, with nothing credited.
  std::vector<foundation::RewardConfig> GetMatchRewards(bool isMatchWon, rules::EMode mode) const;
  std::vector<foundation::RewardConfig> GetRoundRewards(bool isRoundWon, rules::EMode mode) const;
  std::vector<foundation::RewardConfig> GetLevelUpRewards() const;
  std::vector<foundation::RewardConfig> GetFreeCoinsReward() const;
  const engine::SpriteFrame& GetRewardIcon(const std::string& rewardName) const;

  void IncreaseRoundRewardsCounter() { ++roundRewardsCounter_; }
  void ResetRoundRewardsCounter() { roundRewardsCounter_ = 0; }
  int RoundRewardsCounter() const { return roundRewardsCounter_; }

  // The granting flows. Each credits at once; the awaitable ends when its flights have been started
  // (listed rewards) or when a level-up popup it opened has closed (match, round, league, free exp).
  engine::Task<> AddMatchRewards(bool isMatchWon, bool doubleReward, rules::EMode mode, Flights flights);
  engine::Task<> AddRoundRewards(bool isRoundWon, bool doubleReward, rules::EMode mode, Flights flights);
  engine::Task<> AddLeagueRewards(bool isMatchWon, bool doubleReward, foundation::LeagueReward coins,
                                  foundation::LeagueReward exp, Flights flights);
  engine::Task<> AddRewards(std::string source, bool doubleReward, std::vector<foundation::RewardConfig> rewards,
                            Flights flights);
  engine::Task<> AddFreeCoins(std::vector<foundation::RewardConfig> rewards, Flights flights);
  engine::Task<> AddFreeExp(foundation::RewardConfig reward, Flights flights);
  engine::Task<> AddShopRewards(std::vector<foundation::RewardConfig> rewards, Flights flights);
  engine::Task<> AddLuckySpinReward();
  void AwardHardCurrency(int amount, const std::string& source);
  bool IsLevelUpPopupActive() const { return parts_.exp.IsLevelUpActive(); }

 private:
  struct Amounts {
    int exp = 0;
    int coins = 0;
  };
  engine::Task<> GrantExpAndCoins(Amounts amounts, bool doubleReward, std::string source, Flights flights);
  engine::Task<> AwaitLevelUp(bool levelChanged);
  void Fly(RewardFlight kind, int amount, const Flights& flights, size_t index);
  bool IsCollectibleUnlocked();
  int CollectionGamesCount() const;
  foundation::IntArrayVariable* LastGamesOf(rules::EMode mode);

  Parts parts_;
  Collections collections_;
  int lastCollectionPopupLevelCheck_ = 0;
  std::string lastUnlocked_;
  int roundRewardsCounter_ = 0;
};

}  // namespace profile
