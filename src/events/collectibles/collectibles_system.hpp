// The collectibles event: tokens won by matches buy the areas of a picture one after another, each
// dearer than the last. When every area is bought the event pays its reward and the next event
// begins. Tokens, areas and the first-area tutorial are stored.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/bus/analytics.hpp"
#include "foundation/events/game_event.hpp"
#include "foundation/remote/configurable.hpp"
#include "foundation/remote/records.hpp"

namespace events {

struct CollectiblesVariables {
  CollectiblesVariables(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote);

  foundation::IntVariable tokens;
  foundation::IntVariable areasBought;
  foundation::IntVariable eventIndex;
  // The first area has been bought: the main tutorial is over.
  foundation::BoolVariable tutorialCompleted;
  // Home has pointed at the collectibles' tile once they opened.
  foundation::BoolVariable homeTutorialShown;
  foundation::BoolVariable_Configurable enabled;
  foundation::IntVariable_Configurable unlockLevel;
  // The tokens of a won match.
  foundation::IntVariable_Configurable tokensPerWin;
  // The cost of each area in order; their number is the number of areas.
  foundation::IntArrayVariable_Configurable areaCosts;
  foundation::RewardVariable_Configurable eventReward;
};

// The current event's tokens, as the package's other parts add to them.
class CollectibleCurrentEvent {
 public:
  CollectibleCurrentEvent(CollectiblesVariables& variables, foundation::CustomAnalyticsShortcuts* analytics)
      : variables_(variables), analytics_(analytics) {}
  void AddTokens(int amount, const std::string& source);

 private:
  CollectiblesVariables& variables_;
  foundation::CustomAnalyticsShortcuts* analytics_;
};

// The picture has this many areas; costs listed past them are not sold.
inline constexpr int kCollectibleAreas = 5;

class CollectiblesSystem {
 public:
  CollectiblesSystem(CollectiblesVariables& variables, std::function<int()> playerLevel,
                     foundation::CustomAnalyticsShortcuts* analytics = nullptr)
      : variables_(variables), playerLevel_(std::move(playerLevel)), current_(variables, analytics) {}

  // The event's pictures ship with the game: its content is always there.
  bool IsEventDownloaded() const { return true; }
  bool IsEventEnabled() const { return variables_.enabled.Value() && IsEventDownloaded(); }
  bool IsEventUnlocked() const { return variables_.unlockLevel.Value() <= playerLevel_(); }
  CollectibleCurrentEvent& CurrentEvent() { return current_; }

  // After a won match: the base tokens, or while the first area is still to buy and no token is
  // held, as many as it costs. Nothing while the event is off, locked, or the amount is below 1.
  void AskForTokens();
  // As many as the remote costs, at most the picture's areas.
  int Areas() const;
  int AreaCost(int area) const;
  int AreasBought() const { return variables_.areasBought.Value(); }
  // The area on sale: the next one, or the last when fewer areas are sold than were bought.
  int NextArea() const { return std::min(AreasBought(), Areas() - 1); }
  int Tokens() const { return variables_.tokens.Value(); }
  int EventIndex() const { return variables_.eventIndex.Value(); }
  // Buys the next area when the tokens reach its cost. The last one completes the event: its
  // reward is answered for the caller to grant in the same frame, and the next event begins.
  enum class Bought { No, Area, EventComplete };
  Bought BuyArea();
  foundation::TL_Reward EventReward() const;

  // The tokens a match granted, for the win screen to show.
  foundation::IntEvent onReward;

 private:
  // Tells once of each remote value the event cannot use as it stands.
  void CheckRemoteValues() const;

  CollectiblesVariables& variables_;
  std::function<int()> playerLevel_;
  CollectibleCurrentEvent current_;
  mutable std::optional<std::vector<int>> costsChecked_;
  mutable std::optional<int> tokensPerWinChecked_;
};

// The package's way back into the game: a level starts the game's match.
class CollectiblesRewardLogic {
 public:
  explicit CollectiblesRewardLogic(std::function<void()> activateGameplay) : gameplay_(std::move(activateGameplay)) {}
  void StartLevel() {
    if (gameplay_) gameplay_();
  }
  bool IsContinuationAvailable() const { return false; }
  void ClearContinuationData() {}

 private:
  std::function<void()> gameplay_;
};

}  // namespace events
