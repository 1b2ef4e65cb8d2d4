// The two theme collections of the game, tiles and tables, with the player's progress in each and
// the rules that unlock their items. Made once for the life of the app.
#pragma once

#include <vector>

#include "events/collections/collection_records.hpp"
#include "events/collections/unlock_methods.hpp"
#include "foundation/remote/resource.hpp"
#include "profile/profile_handler.hpp"

namespace events {

class Collections {
 public:
  // `gamesCount` counts every match played and is never reset.
  Collections(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote, foundation::Resource& coins,
              const foundation::IntVariable& gamesCount);

  // Whether the item shows unlocked now: recorded as unlocked, or granted by a rule that holds.
  bool IsUnlocked(const CollectionUnlockedItemsSet& set, const CollectionItem& item) const;
  // The rule that a won race unlocks an item by.
  CollectionEpicRacesUnlockMethod& EpicRaces() const;
  // The items a match played can grant, for the profile's after-match check.
  std::vector<profile::CollectibleRule> Rules(const CollectionItemSet& set) const;

  foundation::BoolVariable_Configurable itemPreviewEnabled;
  CollectionItemSet tiles;
  CollectionItemSet themes;
  CollectionUnlockedItemsSet unlockedTiles;
  CollectionUnlockedItemsSet unlockedThemes;
  CollectionUnlockMethodList unlockMethods;
  const foundation::IntVariable& gamesCount;
};

}  // namespace events
