/*
 * Checks how registered variables reach a preferences store and come back from it, using an
 * in-memory store whose writes can be made to fail. Start adds the registry to the storage system
 * and loads; after that a test changes variables and calls Update by hand, once per simulated
 * frame, to have the changed ones written together. A marker key in the store tells a first run,
 * which keeps defaults, from later runs, which load. Migration from legacy keys happens during the
 * same load.
 */
#include <gtest/gtest.h>

#include "engine/core/dispatcher.hpp"
#include "foundation/storage/storage_system.hpp"
#include "foundation/variables/serializers.hpp"

namespace foundation {
namespace {

// A store that counts its transactions, to see what one frame writes together.
class CountingStore final : public platform::PreferencesStore {
 public:
  // Tests reach past the wrapper to this store to plant values, delete keys or switch on failures.
  platform::MemoryPreferencesStore inner;
  int commits = 0;

  std::optional<std::string> Get(std::string_view key) override { return inner.Get(key); }
  bool Has(std::string_view key) override { return inner.Has(key); }
  bool Set(std::string_view key, std::string_view value) override { return inner.Set(key, value); }
  bool Delete(std::string_view key) override { return inner.Delete(key); }
  bool Begin() override { return inner.Begin(); }
  bool Commit() override {
    // Counted before the outcome is known, so a commit that fails counts as well.
    ++commits;
    return inner.Commit();
  }
};

class StorageTest : public ::testing::Test {
 protected:
  engine::Dispatcher dispatcher;
  VariableRegistry registry{dispatcher};
  CountingStore store;
  IntVariable coins{registry, {"coins", "coins"}, 100};
  BoolVariable themeOwned{registry, {"theme", "theme_2"}, false};
  StorageSystem storage{store};

  // Called by the tests and not from SetUp, so that they can first plant stored values, set
  // migrations or make the store fail.
  void Start(bool migrate = true) {
    storage.AddGroup(registry);
    storage.Load(migrate);
  }
};

TEST_F(StorageTest, OneFramesChangesAreOneTransaction) {
  Start();
  // Taken after Start because a first run saves the defaults and may already have committed.
  int before = store.commits;
  coins.SetValue(40);
  themeOwned.SetValue(true);
  storage.Update();
  EXPECT_EQ(store.commits, before + 1);
  EXPECT_EQ(store.Get("coins"), "40");
  EXPECT_EQ(store.Get("theme_2"), "True");
  storage.Update();  // nothing changed: nothing written
  EXPECT_EQ(store.commits, before + 1);
}

TEST_F(StorageTest, LoadsWhatWasStoredOnlyAfterTheFirstRun) {
  store.inner.Set("coins", "7");
  Start();  // no marker yet: a first run keeps the defaults
  EXPECT_EQ(coins.Value(), 100);
  EXPECT_EQ(store.Get(StorageSystem::kMarkerKey), "true");

  IntVariable later(registry, {"coins", "coins"}, 100);
  StorageSystem again(store);
  again.AddGroup(registry);
  again.Load();
  EXPECT_EQ(later.Value(), 100);  // the first run saved its state whole, marker and all
  // A value other than the default is what proves the read: the 100 checked above would match
  // whether it was loaded or merely left alone.
  store.inner.Set("coins", "7");
  StorageSystem third(store);
  third.AddGroup(registry);
  third.Load();
  EXPECT_EQ(later.Value(), 7);
  // Loading must not mark the variable as changed, or the next update would write back what was
  // just read.
  EXPECT_FALSE(later.IsDirty());
}

TEST_F(StorageTest, AFailingDiskKeepsChangesUntilASaveWorks) {
  Start();
  store.inner.SetFailing(true);
  coins.SetValue(55);
  themeOwned.SetValue(true);
  storage.Update();
  EXPECT_TRUE(coins.IsDirty());
  EXPECT_TRUE(themeOwned.IsDirty());
  // The 100 is the default saved by the first run; the failed frame left it in place.
  EXPECT_EQ(store.Get("coins"), "100");  // nothing of the frame was kept
  store.inner.SetFailing(false);
  // Sixty updates leave room for the retry without pinning the frame on which it comes.
  for (int frame = 0; frame < 60; ++frame) storage.Update();
  EXPECT_EQ(store.Get("coins"), "55");
  EXPECT_EQ(store.Get("theme_2"), "True");
  EXPECT_FALSE(coins.IsDirty());
}

TEST_F(StorageTest, AFailedFirstRunStillStoresTheMarkerLater) {
  // Failing before Start makes the first run's own save fail, marker included.
  store.inner.SetFailing(true);
  Start();
  coins.SetValue(3);
  store.inner.SetFailing(false);
  for (int frame = 0; frame < 60; ++frame) storage.Update();
  // Without the marker the next start would reset the coins to the default.
  EXPECT_EQ(store.Get(StorageSystem::kMarkerKey), "true");
  EXPECT_EQ(store.Get("coins"), "3");
}

// Both keys are deleted behind the storage system's back. SaveNow goes by the changed flag, so it
// restores the theme and leaves the coins missing; ForceSave ignores the flag and writes the
// unchanged 100.
TEST_F(StorageTest, ForceSaveWritesEveryVariableAndSaveNowOnlyTheChanged) {
  Start();
  store.inner.Delete("coins");
  store.inner.Delete("theme_2");
  themeOwned.SetValue(true);
  storage.SaveNow();
  EXPECT_FALSE(store.Has("coins"));
  EXPECT_EQ(store.Get("theme_2"), "True");
  storage.ForceSave();
  EXPECT_EQ(store.Get("coins"), "100");
}

TEST_F(StorageTest, MigrationFillsFromLegacyKeysAndRemovesThem) {
  platform::MemoryPreferencesStore legacy;
  legacy.Set("Coins", "250");
  legacy.Set("EnglishSound", "1");
  PlayerPrefsMigrator plain(legacy);
  PlayerPrefsXMigrator extended(legacy);
  BoolVariable sound(registry, {"sound", "sound"}, false);
  coins.SetMigration({.migrator = &plain, .key = "Coins"});
  // A language-specific key is stored with the language name in front: "Sound" is found as
  // "EnglishSound", although "Arabic" comes first in the list and has no entry.
  sound.SetMigration({.migrator = &extended, .key = "Sound", .langSpecific = true, .languages = {"Arabic", "English"}});
  // With no marker in the store this 9 is not loaded, so the 250 checked below can come from the
  // legacy key alone.
  store.inner.Set("coins", "9");
  Start();  // a first run resets to the defaults even with legacy keys, then migrates
  EXPECT_EQ(coins.Value(), 250);
  EXPECT_TRUE(sound.Value());  // the extended reader returns the stored value before deleting it
  EXPECT_TRUE(legacy.Entries().empty());
  EXPECT_EQ(store.Get("coins"), "250");
  EXPECT_EQ(store.Get("sound"), "True");
}

TEST_F(StorageTest, WithoutMigrationLegacyKeysStay) {
  platform::MemoryPreferencesStore legacy;
  legacy.Set("Coins", "250");
  PlayerPrefsMigrator plain(legacy);
  coins.SetMigration({.migrator = &plain, .key = "Coins"});
  Start(false);
  EXPECT_EQ(coins.Value(), 100);
  // Skipping migration leaves it pending, so a later load that allows it can still pick up the
  // 250.
  EXPECT_TRUE(coins.NeedsMigration());
}

TEST_F(StorageTest, ExtendedBoolReaderTable) {
  platform::MemoryPreferencesStore legacy;
  PlayerPrefsXMigrator extended(legacy);
  for (auto [text, expected] : std::vector<std::pair<const char*, bool>>{
           {"1", true}, {"0", false}, {"True", true}, {"False", false}, {"", false}}) {
    // Reading removes the key, so it has to be set again for every row.
    legacy.Set("flag", text);
    EXPECT_EQ(extended.ReadBool("flag"), expected) << text;
    EXPECT_FALSE(legacy.Has("flag"));
  }
}

}  // namespace
}  // namespace foundation
