/*
 * Puts the two collections, their progress records and the unlock rules together, hands the races'
 * rule both pairs, and answers whether an item is unlocked from the record first and the rules
 * second.
 */
#include "events/collections/collections.hpp"

namespace events {
namespace {
foundation::StoredVariable::Identity Named(const char* key) { return {key, key}; }
}  // namespace

Collections::Collections(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote,
                         foundation::Resource& coins, const foundation::IntVariable& gamesCount)
    : itemPreviewEnabled(registry, remote, Named("collection_item_preview")),
      tiles(registry, remote, Named("collection_tiles"), itemPreviewEnabled),
      themes(registry, remote, Named("collection_themes"), itemPreviewEnabled),
      unlockedTiles(registry, Named("collection_unlocked_tiles"), "domino_01", tiles),
      unlockedThemes(registry, Named("collection_unlocked_themes"), "background_01", themes),
      unlockMethods(MakeUnlockMethods(coins, gamesCount)),
      gamesCount(gamesCount) {
  EpicRaces().SetItemSetPairs({{&tiles, &unlockedTiles}, {&themes, &unlockedThemes}});
}

CollectionEpicRacesUnlockMethod& Collections::EpicRaces() const {
  // An item with nothing but the method's name serves as the key. The list must hold a rule of
  // this very type under that name for the cast to be valid.
  return *static_cast<CollectionEpicRacesUnlockMethod*>(
      unlockMethods.GetTemplate({.name = {}, .unlockMethod = CollectionEpicRacesUnlockMethod::kName}));
}

bool Collections::IsUnlocked(const CollectionUnlockedItemsSet& set, const CollectionItem& item) const {
  if (set.IsUnlocked(item.name)) return true;
  auto* method = unlockMethods.GetTemplate(item);
  // A rule that requires input grants nothing here by being met: its item stays locked until the
  // player's action has recorded it.
  return method && !method->RequiresInput() && method->CanUnlock(item);
}

std::vector<profile::CollectibleRule> Collections::Rules(const CollectionItemSet& set) const {
  std::vector<profile::CollectibleRule> rules;
  for (const auto& item : set.Items()) rules.push_back({item.name, item.unlockMethod, item.unlockAmountRequired});
  return rules;
}

}  // namespace events
