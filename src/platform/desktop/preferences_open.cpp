/*
 * Opens the encrypted progress database in the data folder, or says why it can't. OpenPreferences
 * first locks the folder, so that only one process at a time creates a key, moves files or makes
 * tables in it. It then settles the key, examines the database with it, and gives an empty or
 * damaged folder a new schema. What it acquires is held in Parts, whose destructor closes the
 * database, wipes the key and drops the lock on each early return; on success the store takes
 * Parts over.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <variant>

#include <fmt/format.h>

#include "platform/desktop/sqlite_preferences_parts.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;
using preferences::Key;

constexpr const char* kDatabaseName = "progress.db";
constexpr const char* kKeyFileName = "storage.key";
constexpr const char* kLockFileName = "dominoes.lock";

PreferencesOpenResult Refused(PreferencesOpenStatus status, std::string message) {
  return {.status = status, .message = std::move(message)};
}

// Trailing white space is dropped because WriteKeyFile ends its text with a newline. The digits
// must then fill the key exactly: 64 digits make 32 bytes, while 62 decode without error to 31
// bytes and are refused by the length test.
std::optional<Key> KeyFromHex(std::string_view hex) {
  while (!hex.empty() && std::isspace(static_cast<unsigned char>(hex.back()))) hex.remove_suffix(1);
  Key key{};
  size_t length = 0;
  if (sodium_hex2bin(key.data(), key.size(), hex.data(), hex.size(), nullptr, &length, nullptr) != 0 ||
      length != key.size() || hex.size() != key.size() * 2) {
    return std::nullopt;
  }
  return key;
}

std::string HexOf(const Key& key) {
  // sodium_bin2hex also writes a terminating zero, so 32 bytes need 65 characters; the last is
  // popped to leave 64 digits.
  std::string hex(key.size() * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), key.data(), key.size());
  hex.pop_back();
  return hex;
}

// Only this process may read the key: it is made with mode 0600 and synced before use.
bool WriteKeyFile(const fs::path& path, const Key& key) {
  // O_EXCL makes the call fail if the file exists, so a key already there is never overwritten.
  int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (file < 0) return false;
  std::string text = HexOf(key) + "\n";
  bool ok = write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && fsync(file) == 0;
  close(file);
  return ok;
}

// The key of the progress, or the refusal that stops the start.
std::variant<Key, PreferencesOpenResult> ResolveKey(const PreferencesOpenOptions& options, bool progressExists) {
  // A key given in the options wins over the key file. If it is malformed the start is refused,
  // without falling back to the file.
  if (options.key) {
    if (auto key = KeyFromHex(*options.key)) return *key;
    return Refused(PreferencesOpenStatus::WrongKey, "DOMINOES_STORAGE_KEY must be 64 hexadecimal digits.");
  }
  fs::path keyPath = options.dataFolder / kKeyFileName;
  if (std::ifstream in(keyPath); in) {
    std::string hex((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (auto key = KeyFromHex(hex)) return *key;
    return Refused(PreferencesOpenStatus::WrongKey,
                   fmt::format("The storage key file {} is unreadable.", keyPath.string()));
  }
  // A newly made key could not unseal existing progress, so a new one is made only when there is
  // no database yet.
  if (progressExists) {
    return Refused(PreferencesOpenStatus::MissingKey,
                   fmt::format("Saved progress in {} has no storage key. Restore {} or set DOMINOES_STORAGE_KEY.",
                               options.dataFolder.string(), kKeyFileName));
  }
  Key key{};
  randombytes_buf(key.data(), key.size());
  if (!WriteKeyFile(keyPath, key)) {
    return Refused(PreferencesOpenStatus::Failed,
                   fmt::format("Could not create the storage key in {}.", keyPath.string()));
  }
  return key;
}

enum class Health { Healthy, Empty, Damaged, WrongKey };

// Reads only: nothing in the folder changes before the database is known to be ours and sound.
Health Examine(sqlite3* db, const Key& key) {
  preferences::Statement check(db, "PRAGMA quick_check");
  if (check.Step() != SQLITE_ROW || check.Column(0) != "ok") return Health::Damaged;
  preferences::Statement tables(db, "SELECT count(*) FROM sqlite_master");
  if (tables.Step() != SQLITE_ROW) return Health::Damaged;
  // Column reads the count as text, hence the comparison with a string. A file that OpenDatabase
  // has just created has no tables and ends here.
  if (tables.Column(0) == "0") return Health::Empty;
  preferences::Statement marker(db, "SELECT value FROM meta WHERE name = 'check'");
  if (marker.Step() != SQLITE_ROW || !preferences::Statement(db, "SELECT 1 FROM entries LIMIT 1").Ok()) {
    return Health::Damaged;
  }
  // With another key the authentication fails and Unseal gives nullopt, which equals no text, so
  // the result is WrongKey.
  auto plain = preferences::Unseal(key, marker.Column(0));
  return plain == preferences::kCheckText ? Health::Healthy : Health::WrongKey;
}

// The tables and the sealed marker are committed together. Tables without the marker would be
// judged Damaged by Examine at the next start.
bool CreateSchema(sqlite3* db, const Key& key) {
  if (!preferences::Execute(db, "BEGIN IMMEDIATE")) return false;
  bool ok = preferences::Execute(db, "CREATE TABLE meta (name TEXT PRIMARY KEY, value BLOB NOT NULL)") &&
            preferences::Execute(db, "CREATE TABLE entries (key TEXT PRIMARY KEY, value BLOB NOT NULL)");
  // Prepared only after the tables are made, since preparing it needs meta to exist.
  preferences::Statement marker(db, "INSERT INTO meta (name, value) VALUES ('check', ?1)");
  ok = ok && marker.Bind(1, preferences::Seal(key, preferences::kCheckText), true).Step() == SQLITE_DONE;
  return preferences::Execute(db, ok ? "COMMIT" : "ROLLBACK") && ok;
}

// The damaged database and its journal go to the first free numbered name; nothing is overwritten.
fs::path MoveAside(const fs::path& folder) {
  fs::path aside;
  for (int n = 1; aside.empty() || fs::exists(aside); ++n) aside = folder / fmt::format("progress-damaged-{}.db", n);
  // The journal files keep their suffix after the new name, as in progress-damaged-1.db-wal,
  // because SQLite looks for them beside the database under that name.
  for (const char* suffix : {"", "-wal", "-shm"}) {
    fs::path from = folder / (std::string(kDatabaseName) + suffix);
    std::error_code error;
    if (fs::exists(from)) fs::rename(from, aside.string() + suffix, error);
  }
  return aside;
}

sqlite3* OpenDatabase(const fs::path& path) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    // SQLite can hand back a handle even when opening fails, and it must still be closed; closing
    // null does nothing.
    sqlite3_close(db);
    return nullptr;
  }
  return db;
}

// Returns the locked descriptor, or -1 at once if another holder has the lock. The lock lasts
// while the descriptor is open, and O_CLOEXEC keeps programs started by the game from inheriting
// it and holding the folder after the game ends.
int LockFolder(const fs::path& folder) {
  int file = open((folder / kLockFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (file >= 0 && flock(file, LOCK_EX | LOCK_NB) != 0) {
    close(file);
    return -1;
  }
  return file;
}

}  // namespace

fs::path DefaultDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "dominoes";
  const char* home = std::getenv("HOME");
  return fs::path(home && *home ? home : ".") / ".local" / "share" / "dominoes";
}

// An empty variable counts as unset, so ResolveKey goes on to the key file.
std::optional<std::string> KeyFromEnvironment() {
  const char* key = std::getenv("DOMINOES_STORAGE_KEY");
  return key && *key ? std::optional<std::string>(key) : std::nullopt;
}

PreferencesOpenResult OpenPreferences(const PreferencesOpenOptions& options) {
  const fs::path& folder = options.dataFolder;
  std::error_code error;
  fs::create_directories(folder, error);
  // sodium_init returns 1 when it has already run, so only a negative result is a failure. It
  // comes before any key is made or used.
  if (sodium_init() < 0 || !fs::is_directory(folder)) {
    return Refused(PreferencesOpenStatus::Failed, fmt::format("Could not open the data folder {}.", folder.string()));
  }
  auto parts = std::make_unique<SqlitePreferencesStore::Parts>();
  parts->lockFile = LockFolder(folder);
  if (parts->lockFile < 0) {
    return Refused(PreferencesOpenStatus::InUse,
                   fmt::format("Another copy of the game is using {}. Close it and start again.", folder.string()));
  }
  fs::path path = folder / kDatabaseName;
  // Whether progress exists must be asked before OpenDatabase, which creates the file.
  auto key = ResolveKey(options, fs::exists(path));
  if (auto* refusal = std::get_if<PreferencesOpenResult>(&key)) return std::move(*refusal);
  parts->key = std::get<Key>(key);

  PreferencesOpenResult result{.status = PreferencesOpenStatus::Opened};
  parts->db = OpenDatabase(path);
  Health health = parts->db ? Examine(parts->db, parts->key) : Health::Damaged;
  if (health == Health::WrongKey) {
    return Refused(PreferencesOpenStatus::WrongKey,
                   fmt::format("The storage key does not open the saved progress in {}.", folder.string()));
  }
  if (health == Health::Damaged) {
    // The handle is closed before its files are renamed, and nulled so that the destructor of
    // Parts does not close it a second time.
    sqlite3_close(std::exchange(parts->db, nullptr));
    result = {.status = PreferencesOpenStatus::OpenedAfterDamage,
              .message = "Saved progress was damaged and could not be read. The game starts afresh.",
              .movedAside = MoveAside(folder)};
    parts->db = OpenDatabase(path);
  }
  // The journal mode is set outside any transaction, as SQLite requires, so it comes before
  // CreateSchema. FULL syncs the journal at each commit.
  if (!parts->db || !preferences::Execute(parts->db, "PRAGMA journal_mode = WAL") ||
      !preferences::Execute(parts->db, "PRAGMA synchronous = FULL") ||
      (health != Health::Healthy && !CreateSchema(parts->db, parts->key))) {
    return Refused(PreferencesOpenStatus::Failed,
                   fmt::format("Could not open the saved progress in {}.", folder.string()));
  }
  result.store.reset(new SqlitePreferencesStore(std::move(parts)));
  return result;
}

}  // namespace platform
