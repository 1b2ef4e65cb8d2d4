// Player-preferences storage in one SQLite database in the data folder (WAL, synchronous=FULL, so a
// committed frame survives a kill or a power cut), with every value sealed by a secret key. Opening
// refuses to start rather than risk the player's progress: a second copy of the game on the same
// folder, a wrong key or a missing key for existing progress change nothing and say why. A damaged
// database is moved aside, never overwritten, and a fresh one is started.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/preferences_store.hpp"

namespace platform {

// `$XDG_DATA_HOME/dominoes`, or `~/.local/share/dominoes`.
std::filesystem::path DefaultDataFolder();

struct PreferencesOpenOptions {
  std::filesystem::path dataFolder;
  // 64 hexadecimal digits; when absent the key file of the data folder is used, and made on the
  // first start. `KeyFromEnvironment` reads DOMINOES_STORAGE_KEY.
  std::optional<std::string> key;
};
std::optional<std::string> KeyFromEnvironment();

enum class PreferencesOpenStatus {
  Opened,
  OpenedAfterDamage,  // the old database was moved aside; the game starts afresh
  InUse,              // another copy of the game holds the data folder
  WrongKey,
  MissingKey,
  Failed,  // the folder or database could not be opened at all
};

class SqlitePreferencesStore;

struct PreferencesOpenResult {
  PreferencesOpenStatus status = PreferencesOpenStatus::Failed;
  // For the player when the start is refused or progress was lost; empty when all is well.
  std::string message;
  std::filesystem::path movedAside;  // where a damaged database now lies
  std::unique_ptr<SqlitePreferencesStore> store;

  bool Started() const { return store != nullptr; }
};

PreferencesOpenResult OpenPreferences(const PreferencesOpenOptions& options);

class SqlitePreferencesStore final : public PreferencesStore {
 public:
  ~SqlitePreferencesStore() override;

  std::optional<std::string> Get(std::string_view key) override;
  bool Has(std::string_view key) override;
  bool Set(std::string_view key, std::string_view value) override;
  bool Delete(std::string_view key) override;
  bool Begin() override;
  bool Commit() override;

 private:
  friend PreferencesOpenResult OpenPreferences(const PreferencesOpenOptions& options);
  struct Parts;
  explicit SqlitePreferencesStore(std::unique_ptr<Parts> parts);
  bool Wrote(bool ok);
  std::unique_ptr<Parts> parts_;
};

}  // namespace platform
