/*
 * Loads the groups at start, then writes changed variables inside one store transaction. Requests
 * and dirty flags only mark work: Update collects the groups that want saving, while SaveNow and
 * ForceSave take all groups without waiting for a frame. These routes end in Save, which on
 * failure marks the groups and the written variables again so that a later frame retries.
 */
#include "foundation/storage/storage_system.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

namespace foundation {
namespace {

// A disk that refused a write is tried again about once a second, not every frame.
constexpr int kRetryFrames = 60;

}  // namespace

void StorageGroup::SaveOn(engine::Event<>& event) {
  saveEvents_ += event.Subscribe([this] { RequestSave(); });
}

bool StorageGroup::WantsSave() const {
  return shouldSave_ || (saveOnChange_ && std::ranges::any_of(variables_, &StoredVariable::IsDirty));
}

StorageGroup& StorageSystem::AddGroup(const VariableRegistry& registry, std::string fileId, bool saveOnChange) {
  auto variables = registry.Group(fileId);
  // Groups are held by pointer so that the returned reference, and the one kept by SaveOn's
  // callback, stay valid as the list grows.
  return *groups_.emplace_back(std::make_unique<StorageGroup>(std::move(fileId), std::move(variables), saveOnChange));
}

void StorageSystem::Load(bool migrate) {
  engine::log::Info("Storage", "Loading storage...");
  // This has to be read before Save below, which stores the marker.
  const bool firstRun = !store_.Has(kMarkerKey);
  for (auto& group : groups_) LoadGroup(*group, firstRun);
  // Legacy values, their removal from the old storage and the marker are kept together.
  store_.Begin();
  bool migrated = false;
  for (auto& group : groups_) {
    if (!migrate) continue;
    for (auto* variable : group->variables_) {
      if (variable->NeedsMigration()) variable->Migrate();
    }
    group->migrated_ = migrated = true;
  }
  initialised_ = true;
  std::vector<StorageGroup*> all;
  for (auto& group : groups_) all.push_back(group.get());
  Save(migrated ? all : std::vector<StorageGroup*>(), migrated);
}

void StorageSystem::LoadGroup(StorageGroup& group, bool firstRun) {
  group.loaded_ = true;
  for (auto* variable : group.variables_) {
    if (firstRun) {
      variable->SetDefaultValue();
    } else if (auto text = store_.Get(variable->Key())) {
      variable->SerializedLoad(*text);
    } else if (store_.Has(variable->Key())) {
      group.loaded_ = false;  // present but unreadable: the variable keeps its default
    }
  }
  if (!group.loaded_) engine::log::Error("Storage", "NOT loaded data [{}]...", group.fileId_);
}

void StorageSystem::Update() {
  // After a failure the counter starts at 60, so 59 updates return here and the 60th tries again;
  // SaveNow and ForceSave do not wait for it.
  if (!initialised_ || (failing_ && --framesToRetry_ > 0)) return;
  std::vector<StorageGroup*> due;
  for (auto& group : groups_) {
    if (group->WantsSave()) due.push_back(group.get());
  }
  if (!due.empty()) Save(due, false);
}

bool StorageSystem::SaveNow() {
  if (!initialised_) return false;
  std::vector<StorageGroup*> all;
  for (auto& group : groups_) all.push_back(group.get());
  return Save(all, false);
}

void StorageSystem::ForceSave() {
  if (!initialised_) return;
  std::vector<StorageGroup*> all;
  for (auto& group : groups_) all.push_back(group.get());
  Save(all, true);
}

bool StorageSystem::Save(const std::vector<StorageGroup*>& groups, bool everything) {
  bool ok = store_.Begin();
  std::vector<StoredVariable*> written;
  for (auto* group : groups) {
    group->shouldSave_ = false;
    for (auto* variable : group->variables_) {
      if (!everything && !variable->IsDirty()) continue;
      written.push_back(variable);
      // Set stands before the && so that it still runs after an earlier failure has made ok false.
      ok = store_.Set(variable->Key(), variable->SerializedSave()) && ok;
    }
  }
  // Until the marker is stored, the next start would take everything for a first run and reset it.
  if (!markerStored_) ok = store_.Set(kMarkerKey, "true") && ok;
  ok = store_.Commit() && ok;
  markerStored_ = markerStored_ || ok;
  if (!ok) Failed(written, groups);
  // Here and in Failed, failing_ still holds the previous result, so a run of failures logs one
  // error and the recovery one message.
  if (ok && failing_) engine::log::Info("Storage", "Saving progress works again");
  failing_ = !ok;
  return ok;
}

void StorageSystem::Failed(const std::vector<StoredVariable*>& written, const std::vector<StorageGroup*>& groups) {
  for (auto* variable : written) variable->SetDirty();
  // Requesting the save also brings back groups that do not save on change, which Update would
  // otherwise pass over.
  for (auto* group : groups) group->shouldSave_ = true;
  if (!failing_) engine::log::Error("Storage", "Could not save progress; the game goes on and saves it later");
  framesToRetry_ = kRetryFrames;
}

}  // namespace foundation
