// The inner parts of the SQLite preferences store, shared by its opening and its operations.
#pragma once

#include <sodium.h>
#include <sqlite3.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/desktop/sqlite_preferences_store.hpp"

namespace platform::preferences {

using Key = std::array<unsigned char, crypto_secretbox_KEYBYTES>;

// The sealed form: a fresh random nonce, then the authenticated cipher text.
std::string Seal(const Key& key, std::string_view plain);
std::optional<std::string> Unseal(const Key& key, std::string_view sealed);

// A prepared statement, finalised with its owner.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql);
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool Ok() const { return statement_ != nullptr; }
  Statement& Bind(int index, std::string_view text, bool blob = false);
  // SQLITE_ROW, SQLITE_DONE or an error code.
  int Step();
  std::string_view Column(int index);
  void Reset();

 private:
  sqlite3_stmt* statement_ = nullptr;
};

bool Execute(sqlite3* db, const char* sql);

// The text sealed into every database, so that a wrong key is found before anything is read.
inline constexpr std::string_view kCheckText = "dominoes progress";

}  // namespace platform::preferences

namespace platform {

struct SqlitePreferencesStore::Parts {
  sqlite3* db = nullptr;
  preferences::Key key{};
  int lockFile = -1;  // held open, and locked, for the life of the store
  bool inTransaction = false;
  bool writeFailed = false;  // in the current transaction

  ~Parts();
};

}  // namespace platform
