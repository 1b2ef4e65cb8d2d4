/*
 * Holds the entries in a map that writes change directly, while Begin sets aside a full copy for a
 * failing Commit to restore.
 */
#include "platform/preferences_store.hpp"

namespace platform {

std::optional<std::string> MemoryPreferencesStore::Get(std::string_view key) {
  auto found = entries_.find(key);
  return found == entries_.end() ? std::nullopt : std::optional<std::string>(found->second);
}

bool MemoryPreferencesStore::Set(std::string_view key, std::string_view value) {
  if (failing_) return false;
  entries_.insert_or_assign(std::string(key), std::string(value));
  return true;
}

bool MemoryPreferencesStore::Delete(std::string_view key) {
  if (failing_) return false;
  // An absent key still reports true.
  if (auto found = entries_.find(key); found != entries_.end()) entries_.erase(found);
  return true;
}

bool MemoryPreferencesStore::Begin() {
  // A repeated Begin keeps the first copy, so writes made between the two can still be undone.
  if (!before_) before_ = entries_;
  return true;
}

bool MemoryPreferencesStore::Commit() {
  if (failing_ && before_) entries_ = *before_;
  before_.reset();
  return !failing_;
}

}  // namespace platform
