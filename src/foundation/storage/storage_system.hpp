// Saves stored variables into player-preferences storage and loads them at start. Variables are
// saved in groups (by file id); once per frame everything that changed since the last frame is
// written in one transaction, so a kill at any moment leaves the old state or the new one whole.
// A write that fails (a full or read-only disk) is logged, the game goes on, and the variables stay
// changed until a later frame saves them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "foundation/variables/variable.hpp"
#include "platform/preferences_store.hpp"

namespace foundation {

// The variables of one file id and what asks them to be saved.
class StorageGroup {
 public:
  StorageGroup(std::string fileId, std::vector<StoredVariable*> variables, bool saveOnChange)
      : fileId_(std::move(fileId)), variables_(std::move(variables)), saveOnChange_(saveOnChange) {}

  const std::string& FileId() const { return fileId_; }
  const std::vector<StoredVariable*>& Variables() const { return variables_; }
  bool Loaded() const { return loaded_; }
  bool Migrated() const { return migrated_; }

  // Each time the event is raised the group is saved at the end of the frame.
  void SaveOn(engine::Event<>& event);
  void RequestSave() { shouldSave_ = true; }

 private:
  friend class StorageSystem;
  bool WantsSave() const;

  std::string fileId_;
  std::vector<StoredVariable*> variables_;
  bool saveOnChange_;
  bool shouldSave_ = false;
  bool loaded_ = false;
  bool migrated_ = false;
  engine::Subscriptions saveEvents_;
};

class StorageSystem {
 public:
  // The key whose presence tells that progress was stored before.
  static constexpr std::string_view kMarkerKey = "usePlayerPrefs";

  explicit StorageSystem(platform::PreferencesStore& store) : store_(store) {}

  // A group of the registry's variables of one file id ("systems" by default). Groups that save on
  // change are saved in the frame after any of their variables changed; the others on their events,
  // on going to the background and on quitting.
  StorageGroup& AddGroup(const VariableRegistry& registry, std::string fileId = "systems", bool saveOnChange = true);

  // At start: the stored texts (or, on the first run, the defaults), then the legacy values when
  // `migrate` is set. Variables hear loaded values one dispatcher pass later.
  void Load(bool migrate = true);
  bool Initialised() const { return initialised_; }

  // Once per frame.
  void Update();
  // On going to the background, on quitting and where a change must hold before anything else
  // happens: every changed variable, now. False when the save did not commit (or storage has not
  // loaded yet); the variables then stay changed for a later frame.
  bool SaveNow();
  // Every variable, changed or not.
  void ForceSave();

 private:
  void LoadGroup(StorageGroup& group, bool firstRun);
  // One transaction over `groups`; false (and the variables changed again) when it failed.
  bool Save(const std::vector<StorageGroup*>& groups, bool everything);
  void Failed(const std::vector<StoredVariable*>& written, const std::vector<StorageGroup*>& groups);

  platform::PreferencesStore& store_;
  std::vector<std::unique_ptr<StorageGroup>> groups_;
  bool initialised_ = false;
  bool markerStored_ = false;
  bool failing_ = false;
  int framesToRetry_ = 0;
};

}  // namespace foundation
