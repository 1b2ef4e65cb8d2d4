/*
 * Opens the SQLite preferences store on a folder of its own and checks what survives closing, a
 * kill, damage, a wrong key and a second opening. The tests work on the files themselves, copying,
 * overwriting or renaming them between openings, and then compare the status, the stored values
 * and the bytes on disk. A folder can be open only once at a time, so each store has to be closed
 * before the same folder is opened again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/desktop/sqlite_preferences_store.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Status = PreferencesOpenStatus;

class PreferencesTest : public ::testing::Test {
 protected:
  // Named after the running test, so tests do not share a folder. The name is the same on each
  // run, which is why SetUp also clears whatever an interrupted run left.
  fs::path folder = fs::temp_directory_path() /
                    ("preferences_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));

  void SetUp() override { fs::remove_all(folder); }
  void TearDown() override { fs::remove_all(folder); }

  PreferencesOpenResult Open(const fs::path& at, std::optional<std::string> key = std::nullopt) {
    return OpenPreferences({.dataFolder = at, .key = std::move(key)});
  }

  // What a kill leaves on disk: the files as they are, copied while the store is still open.
  fs::path CopyAsKilled(std::string_view name) {
    // Appending to the string makes a sibling of the folder, not a child, so the copy does not
    // land inside its own source. TearDown does not remove it; the caller does.
    fs::path copy = folder.string() + std::string(name);
    fs::remove_all(copy);
    fs::copy(folder, copy);
    return copy;
  }

  static std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

TEST_F(PreferencesTest, ValuesAreSealedAndTheKeyFileIsPrivate) {
  {
    auto opened = Open(folder);
    ASSERT_EQ(opened.status, Status::Opened);
    ASSERT_TRUE(opened.store->Set("coins", "secret-12345"));
  }
  // The mask drops the special bits and leaves the ordinary rights, which must be exactly 0600.
  EXPECT_EQ(fs::status(folder / "storage.key").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  // Recent writes go to the write-ahead log before they reach the database file, so both are
  // searched for the plain text.
  for (const char* file : {"progress.db", "progress.db-wal"}) {
    EXPECT_EQ(Contents(folder / file).find("secret-12345"), std::string::npos) << file;
  }
  auto reopened = Open(folder);
  ASSERT_TRUE(reopened.Started());
  EXPECT_EQ(reopened.store->Get("coins"), "secret-12345");
}

TEST_F(PreferencesTest, AKillBetweenFramesLeavesTheOldStateOrTheNewWhole) {
  auto opened = Open(folder);
  auto& store = *opened.store;
  store.Begin();
  store.Set("coins", "100");
  store.Set("theme_2", "False");
  ASSERT_TRUE(store.Commit());
  store.Begin();
  store.Set("coins", "40");  // killed halfway through the frame that buys the theme
  // The open transaction has set coins to 40 but not yet the theme. Reopening this copy must give
  // 100 and False, never 40 with False.
  fs::path halfway = CopyAsKilled("_halfway");
  store.Set("theme_2", "True");
  ASSERT_TRUE(store.Commit());
  // Taken after Commit but before the store is closed, so the new state must already be in the
  // files and not depend on a clean shutdown.
  fs::path after = CopyAsKilled("_after");

  for (auto [path, coins, theme] :
       std::vector<std::tuple<fs::path, const char*, const char*>>{{halfway, "100", "False"}, {after, "40", "True"}}) {
    auto reopened = Open(path);
    ASSERT_EQ(reopened.status, Status::Opened) << reopened.message;
    EXPECT_EQ(reopened.store->Get("coins"), coins);
    EXPECT_EQ(reopened.store->Get("theme_2"), theme);
    // Closes the store before its files are deleted.
    reopened.store.reset();
    fs::remove_all(path);
  }
}

TEST_F(PreferencesTest, ADamagedDatabaseIsMovedAsideAndAFreshOneStarted) {
  Open(folder).store->Set("coins", "100");
  // The temporary store above closed at the end of its statement. Without its log, SQLite has only
  // the overwritten file to go by. Removing a log that is already gone is no error.
  fs::remove(folder / "progress.db-wal");
  {
    std::ofstream(folder / "progress.db", std::ios::binary | std::ios::trunc) << std::string(8192, '\x5a');
  }
  std::string damaged = Contents(folder / "progress.db");
  // Takes the first free name, so the damaged file has to move to number 2.
  fs::copy_file(folder / "progress.db", folder / "progress-damaged-1.db");  // an earlier one is never overwritten

  auto opened = Open(folder);
  ASSERT_EQ(opened.status, Status::OpenedAfterDamage);
  EXPECT_FALSE(opened.message.empty());
  EXPECT_EQ(opened.movedAside, folder / "progress-damaged-2.db");
  EXPECT_EQ(Contents(opened.movedAside), damaged);
  EXPECT_FALSE(opened.store->Has("coins"));
  EXPECT_TRUE(opened.store->Set("coins", "5"));
}

TEST_F(PreferencesTest, AWrongOrMissingKeyStopsTheStartAndChangesNothing) {
  {
    auto opened = Open(folder);
    opened.store->Set("coins", "100");
  }
  std::string key = Contents(folder / "storage.key");
  std::string database = Contents(folder / "progress.db");

  // 64 hex digits, so well formed but not the key in use. The malformed one below must end with
  // the same status.
  auto wrong = Open(folder, std::string(64, 'a'));
  EXPECT_EQ(wrong.status, Status::WrongKey);
  EXPECT_FALSE(wrong.Started());
  auto malformed = Open(folder, "not hex");
  EXPECT_EQ(malformed.status, Status::WrongKey);
  // Hides the key while the database stays, which must be told apart from a first start, where a
  // key is created.
  fs::rename(folder / "storage.key", folder / "kept.key");
  auto missing = Open(folder);
  EXPECT_EQ(missing.status, Status::MissingKey);
  EXPECT_NE(missing.message.find("DOMINOES_STORAGE_KEY"), std::string::npos);
  EXPECT_FALSE(fs::exists(folder / "storage.key"));  // no new key was made over existing progress
  EXPECT_EQ(Contents(folder / "progress.db"), database);

  fs::rename(folder / "kept.key", folder / "storage.key");
  // Passes only the 64 key characters and leaves out anything the file holds after them. The old
  // value shows that the failed openings did no harm.
  auto right = Open(folder, key.substr(0, 64));
  ASSERT_EQ(right.status, Status::Opened);
  EXPECT_EQ(right.store->Get("coins"), "100");
}

TEST_F(PreferencesTest, ASecondCopyOnTheSameFolderIsRefused) {
  auto first = Open(folder);
  ASSERT_TRUE(first.Started());
  auto second = Open(folder);
  EXPECT_EQ(second.status, Status::InUse);
  EXPECT_FALSE(second.Started());
  EXPECT_FALSE(second.message.empty());
  // Closing the first store releases the folder, so the next opening succeeds.
  first.store.reset();
  EXPECT_TRUE(Open(folder).Started());
}

TEST(PreferencesFolder, FollowsXdgDataHome) {
  // Copied into a string because setenv may invalidate the pointer getenv returned.
  std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
  EXPECT_EQ(DefaultDataFolder(), fs::path("/tmp/xdg/dominoes"));
  unsetenv("XDG_DATA_HOME");
  setenv("HOME", "/home/player", 1);
  EXPECT_EQ(DefaultDataFolder(), fs::path("/home/player/.local/share/dominoes"));
  setenv("HOME", home.c_str(), 1);
}

}  // namespace
}  // namespace platform
