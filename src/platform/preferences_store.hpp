// Player-preferences storage: texts by key, changed inside transactions so that what one frame
// changed is kept whole or not at all. A write that fails (a full or read-only disk) reports false
// and leaves what was stored before.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class PreferencesStore {
 public:
  virtual ~PreferencesStore() = default;

  // None when the key is absent or its entry cannot be read.
  virtual std::optional<std::string> Get(std::string_view key) = 0;
  virtual bool Has(std::string_view key) = 0;
  virtual bool Set(std::string_view key, std::string_view value) = 0;
  virtual bool Delete(std::string_view key) = 0;

  // Writes between these two are kept together. Commit fails, and keeps none of them, when the
  // commit itself or any write since Begin failed.
  virtual bool Begin() = 0;
  virtual bool Commit() = 0;
};

// Storage in memory, for tests and runs that keep nothing.
class MemoryPreferencesStore final : public PreferencesStore {
 public:
  std::optional<std::string> Get(std::string_view key) override;
  bool Has(std::string_view key) override { return entries_.contains(std::string(key)); }
  bool Set(std::string_view key, std::string_view value) override;
  bool Delete(std::string_view key) override;
  bool Begin() override;
  bool Commit() override;

  // While set, every write and commit fails, as on a full disk.
  void SetFailing(bool failing) { failing_ = failing; }
  const std::map<std::string, std::string, std::less<>>& Entries() const { return entries_; }

 private:
  std::map<std::string, std::string, std::less<>> entries_;
  std::optional<std::map<std::string, std::string, std::less<>>> before_;  // while in a transaction
  bool failing_ = false;
};

}  // namespace platform
