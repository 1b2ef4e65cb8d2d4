#include "events/collections/unlock_methods.hpp"

namespace events {

bool CollectionCoinsUnlockMethod::CanUnlock(const CollectionItem& item) {
  return coins_.TrySpend(item.unlockAmountRequired);
}

void CollectionUnlockMethodList::Register(std::string name, std::unique_ptr<CollectionUnlockMethod> method) {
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
