/*
 * Looks up the rule that an item names and asks it whether the item may unlock, and grants prizes
 * for won races. The list finds the rule in its map and hands the question over. Race items go
 * another way: their rule refuses every request, and the popup handler records the prize directly
 * in the collection's unlocked set.
 */
#include "events/collections/unlock_methods.hpp"

#include "engine/core/random.hpp"

namespace events {

bool CollectionCoinsUnlockMethod::CanUnlock(const CollectionItem& item) {
  // Asking is paying: a true answer has already taken the price, so ask once per purchase.
  return coins_.TrySpend(item.unlockAmountRequired);
}

std::vector<const CollectionItem*> CollectionItemSetPair::LockedItems() const {
  std::vector<const CollectionItem*> locked;
  for (const auto& item : itemSet->Items()) {
    if (item.unlockMethod == CollectionEpicRacesUnlockMethod::kName && !unlockedItemSet->IsUnlocked(item.name)) {
      locked.push_back(&item);
    }
  }
  return locked;
}

std::optional<std::string> CollectionEpicRacesUnlockMethod::OnEpicRacePopup(const EpicRacePopupData& data,
                                                                            int raceNumber) {
  if (data.state != EpicRacePopupState::Win) return std::nullopt;
  // Only collections with a race item still locked enter the draw, so a finished one never uses up
  // the prize and `locked` below is not empty.
  std::vector<const CollectionItemSetPair*> open;
  for (const auto& pair : itemSetPairs_) {
    if (pair.LockedItemCount() > 0) open.push_back(&pair);
  }
  if (open.empty()) return std::nullopt;
  // Seeding by the race number makes the draw repeatable while the same items stay locked; race 4
  // seeds with 5.
  engine::Random random(uint64_t(raceNumber) + 1);
  const auto& pair = *open[random.Range(0, int(open.size()))];
  const auto locked = pair.LockedItems();
  const std::string id = locked[random.Range(0, int(locked.size()))]->name;
  pair.unlockedItemSet->Unlock(id);
  return id;
}

void CollectionUnlockMethodList::Register(std::string name, std::unique_ptr<CollectionUnlockMethod> method) {
  // A second rule under the same name replaces the first.
  unlockMethods_[std::move(name)] = std::move(method);
}

void CollectionUnlockMethodList::Initialize() {
  for (auto& [name, method] : unlockMethods_) method->Setup();
}

CollectionUnlockMethod* CollectionUnlockMethodList::GetTemplate(const CollectionItem& item) const {
  auto found = unlockMethods_.find(item.unlockMethod);
  return found != unlockMethods_.end() ? found->second.get() : nullptr;
}

bool CollectionUnlockMethodList::CanUnlock(const CollectionItem& item) const {
  auto* method = GetTemplate(item);
  return method && method->CanUnlock(item);
}

CollectionUnlockMethodList MakeUnlockMethods(foundation::Resource& coins, const foundation::IntVariable& gamesCount) {
  CollectionUnlockMethodList list;
  list.Register(CollectionCoinsUnlockMethod::kName, std::make_unique<CollectionCoinsUnlockMethod>(coins));
  list.Register(CollectionLevelUnlockMethod::kName, std::make_unique<CollectionLevelUnlockMethod>(gamesCount));
  list.Register(CollectionEpicRacesUnlockMethod::kName, std::make_unique<CollectionEpicRacesUnlockMethod>());
  list.Initialize();
  return list;
}

}  // namespace events
