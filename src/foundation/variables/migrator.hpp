// Readers of legacy values that an earlier version kept in plain player-preferences storage. Each
// reading returns the stored value and then deletes the key, so a value moves over exactly once.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/preferences_store.hpp"

namespace foundation {

class Migrator {
 public:
  explicit Migrator(platform::PreferencesStore& store) : store_(store) {}
  virtual ~Migrator() = default;

  bool Has(std::string_view key) const { return store_.Has(key); }

  int ReadInt(std::string_view key);
  float ReadFloat(std::string_view key);
  std::string ReadString(std::string_view key);
  // A bool is kept as an int that is not 0.
  virtual bool ReadBool(std::string_view key);
  virtual std::vector<int> ReadIntArray(std::string_view key);
  virtual std::vector<std::string> ReadStringArray(std::string_view key);

  // The reader that matches a variable's value type; false for a type no reader serves.
  template <typename T>
  static constexpr bool kReads = std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, bool> ||
                                 std::is_same_v<T, std::string> || std::is_same_v<T, std::optional<std::string>> ||
                                 std::is_same_v<T, std::vector<int>> || std::is_same_v<T, std::vector<std::string>>;
  template <typename T>
  T Read(std::string_view key) {
    if constexpr (std::is_same_v<T, int>)
      return ReadInt(key);
    else if constexpr (std::is_same_v<T, float>)
      return ReadFloat(key);
    else if constexpr (std::is_same_v<T, bool>)
      return ReadBool(key);
    else if constexpr (std::is_same_v<T, std::vector<int>>)
      return ReadIntArray(key);
    else if constexpr (std::is_same_v<T, std::vector<std::string>>)
      return ReadStringArray(key);
    else
      return ReadString(key);
  }

 protected:
  // The stored text, after which the key is gone.
  std::string Take(std::string_view key);

 private:
  platform::PreferencesStore& store_;
};

// The plain getters: numbers, texts and booleans.
using PlayerPrefsMigrator = Migrator;

// The extended forms: arrays as elements each followed by a comma, and booleans written either as
// an int or as "True"/"False".
class PlayerPrefsXMigrator final : public Migrator {
 public:
  using Migrator::Migrator;
  bool ReadBool(std::string_view key) override;
};

}  // namespace foundation
