// The rules that unlock a collection item, registered by the name that the records give. A rule that
// needs the player's tap (coins, which are spent) is asked only then and its answer recorded; any
// other rule is asked whenever the item is shown and grants it while it holds.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/collections/collection_records.hpp"
#include "events/races/epic_race_data.hpp"
#include "foundation/remote/resource.hpp"

namespace events {

class CollectionUnlockMethod {
 public:
  virtual ~CollectionUnlockMethod() = default;
  // Whether only the player's tap unlocks an item of this rule.
  virtual bool RequiresInput() const = 0;
  virtual void Setup() {}
  virtual bool CanUnlock(const CollectionItem& item) = 0;
};

// Spends the price with no source name; true when it was spent.
class CollectionCoinsUnlockMethod : public CollectionUnlockMethod {
 public:
  static constexpr const char* kName = "coins";
  explicit CollectionCoinsUnlockMethod(foundation::Resource& coins) : coins_(coins) {}
  bool RequiresInput() const override { return true; }
  bool CanUnlock(const CollectionItem& item) override;

 private:
  foundation::Resource& coins_;
};

// Holds once the count of matches played reaches the requirement. The count is the one that never
// goes back, so resetting the statistics takes no item away.
class CollectionLevelUnlockMethod : public CollectionUnlockMethod {
 public:
  static constexpr const char* kName = "level";
  explicit CollectionLevelUnlockMethod(const foundation::IntVariable& currentLevel) : currentLevel_(currentLevel) {}
  bool RequiresInput() const override { return false; }
  bool CanUnlock(const CollectionItem& item) override { return currentLevel_.Value() >= item.unlockAmountRequired; }

 private:
  const foundation::IntVariable& currentLevel_;
};

// A collection with the player's progress in it.
struct CollectionItemSetPair {
  CollectionItemSet* itemSet = nullptr;
  CollectionUnlockedItemsSet* unlockedItemSet = nullptr;

  // The race items of the collection that the player has not won yet, in record order.
  std::vector<const CollectionItem*> LockedItems() const;
  int LockedItemCount() const { return int(LockedItems().size()); }
};

// Items won in races: no tap unlocks one, a won race does.
class CollectionEpicRacesUnlockMethod : public CollectionUnlockMethod {
 public:
  static constexpr const char* kName = "epic_races";
  bool RequiresInput() const override { return true; }
  bool CanUnlock(const CollectionItem&) override { return false; }

  void SetItemSetPairs(std::vector<CollectionItemSetPair> pairs) { itemSetPairs_ = std::move(pairs); }
  // On a won race, one locked race item of a collection that has one, each chosen at random by the
  // race's number, so the same race always gives the same item. The id unlocked, if any.
  std::optional<std::string> OnEpicRacePopup(const EpicRacePopupData& data, int raceNumber);

 private:
  std::vector<CollectionItemSetPair> itemSetPairs_;
};

class CollectionUnlockMethodList {
 public:
  void Register(std::string name, std::unique_ptr<CollectionUnlockMethod> method);
  void Initialize();
  // None for a name that no rule is registered under.
  CollectionUnlockMethod* GetTemplate(const CollectionItem& item) const;
  // False for an unregistered rule: such an item stays locked.
  bool CanUnlock(const CollectionItem& item) const;

 private:
  std::map<std::string, std::unique_ptr<CollectionUnlockMethod>> unlockMethods_;
};

// The three rules under their names.
CollectionUnlockMethodList MakeUnlockMethods(foundation::Resource& coins, const foundation::IntVariable& gamesCount);

}  // namespace events
