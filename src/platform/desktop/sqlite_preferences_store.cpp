/*
 * Reads and writes the entries of the open database: names are stored as plain text, values sealed
 * with the key. Each operation prepares its own Statement, so only Parts carries state between
 * calls. Outside a transaction each write commits by itself. Between Begin and Commit, Wrote
 * remembers any failed write, and Commit then rolls everything back.
 */
#include "platform/desktop/sqlite_preferences_store.hpp"

#include <unistd.h>

#include <utility>

#include "engine/core/log.hpp"
#include "platform/desktop/sqlite_preferences_parts.hpp"

namespace platform {
namespace preferences {

std::string Seal(const Key& key, std::string_view plain) {
  // The layout is 24 bytes of nonce, 16 of authentication tag, then as many bytes as the text: the
  // 17 characters of kCheckText seal to 57 bytes.
  std::string sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), '\0');
  auto* out = reinterpret_cast<unsigned char*>(sealed.data());
  // Two texts sealed under one key must not share a nonce, or their secrecy is lost.
  randombytes_buf(out, crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(out + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(plain.data()),
                        plain.size(), out, key.data());
  return sealed;
}

std::optional<std::string> Unseal(const Key& key, std::string_view sealed) {
  // Anything under 40 bytes would make the subtraction below wrap round to a huge size. Exactly 40
  // bytes is a sealed empty value.
  if (sealed.size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) return std::nullopt;
  const auto* in = reinterpret_cast<const unsigned char*>(sealed.data());
  std::string plain(sealed.size() - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES, '\0');
  if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), in + crypto_secretbox_NONCEBYTES,
                                 sealed.size() - crypto_secretbox_NONCEBYTES, in, key.data()) != 0) {
    return std::nullopt;
  }
  return plain;
}

Statement::Statement(sqlite3* db, const char* sql) {
  // A null statement makes Ok false and Step return SQLITE_ERROR, so callers can learn of a bad
  // prepare from the step.
  if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) statement_ = nullptr;
}

// SQLITE_TRANSIENT makes SQLite copy the bytes at once, so Set can bind the temporary string from
// Seal.
Statement& Statement::Bind(int index, std::string_view text, bool blob) {
  if (blob)
    sqlite3_bind_blob(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  else
    sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  return *this;
}

int Statement::Step() { return statement_ ? sqlite3_step(statement_) : SQLITE_ERROR; }

// The view points into SQLite's memory and ends with the next Step, Reset or the statement's
// destruction, so copy what must last. A NULL or empty value gives an empty view.
std::string_view Statement::Column(int index) {
  const auto* data = static_cast<const char*>(sqlite3_column_blob(statement_, index));
  return {data ? data : "", static_cast<size_t>(sqlite3_column_bytes(statement_, index))};
}

void Statement::Reset() {
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

bool Execute(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

}  // namespace preferences

namespace {

bool Written(sqlite3* db, int code, std::string_view what) {
  if (code == SQLITE_DONE || code == SQLITE_OK) return true;
  engine::log::Error("Storage", "Could not {} progress: {}", what, sqlite3_errmsg(db));
  return false;
}

}  // namespace

bool SqlitePreferencesStore::Wrote(bool ok) {
  if (!ok && parts_->inTransaction) parts_->writeFailed = true;
  return ok;
}

namespace {}  // namespace

// The lock goes last, so no other process can enter the folder while the database is still open.
SqlitePreferencesStore::Parts::~Parts() {
  if (db) sqlite3_close(db);
  sodium_memzero(key.data(), key.size());
  if (lockFile >= 0) close(lockFile);
}

SqlitePreferencesStore::SqlitePreferencesStore(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}
SqlitePreferencesStore::~SqlitePreferencesStore() = default;

// A missing entry and one that fails to unseal both give nullopt; only the second is logged.
std::optional<std::string> SqlitePreferencesStore::Get(std::string_view key) {
  preferences::Statement read(parts_->db, "SELECT value FROM entries WHERE key = ?1");
  if (read.Bind(1, key).Step() != SQLITE_ROW) return std::nullopt;
  auto plain = preferences::Unseal(parts_->key, read.Column(0));
  if (!plain) engine::log::Error("Storage", "The stored entry {} could not be read", key);
  return plain;
}

bool SqlitePreferencesStore::Has(std::string_view key) {
  preferences::Statement read(parts_->db, "SELECT 1 FROM entries WHERE key = ?1");
  return read.Bind(1, key).Step() == SQLITE_ROW;
}

bool SqlitePreferencesStore::Set(std::string_view key, std::string_view value) {
  preferences::Statement write(parts_->db,
                               "INSERT INTO entries (key, value) VALUES (?1, ?2) "
                               "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
  return Wrote(
      Written(parts_->db, write.Bind(1, key).Bind(2, preferences::Seal(parts_->key, value), true).Step(), "save"));
}

bool SqlitePreferencesStore::Delete(std::string_view key) {
  preferences::Statement erase(parts_->db, "DELETE FROM entries WHERE key = ?1");
  return Wrote(Written(parts_->db, erase.Bind(1, key).Step(), "delete"));
}

// A Begin inside an open transaction joins it, and the first Commit ends both. IMMEDIATE takes the
// write lock now rather than at the first write.
bool SqlitePreferencesStore::Begin() {
  if (parts_->inTransaction) return true;
  parts_->inTransaction =
      Written(parts_->db, sqlite3_exec(parts_->db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), "begin saving");
  return parts_->inTransaction;
}

bool SqlitePreferencesStore::Commit() {
  if (!parts_->inTransaction) return true;
  // Both flags are cleared before the outcome is known, so the next Begin starts afresh even if
  // this commit fails.
  parts_->inTransaction = false;
  // Half a frame is never kept: after a failed write the whole transaction is dropped.
  if (!std::exchange(parts_->writeFailed, false) &&
      Written(parts_->db, sqlite3_exec(parts_->db, "COMMIT", nullptr, nullptr, nullptr), "commit")) {
    return true;
  }
  // Some SQLite errors roll back by themselves; autocommit is off only while a transaction is
  // still open and needs the explicit ROLLBACK.
  if (!sqlite3_get_autocommit(parts_->db)) preferences::Execute(parts_->db, "ROLLBACK");
  return false;
}

}  // namespace platform
