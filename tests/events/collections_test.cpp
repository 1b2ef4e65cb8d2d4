// The theme collections' records and rules: what unlocks an item, what a selection saves, and that
// the matches played keep their items through a reset of the statistics.
#include <gtest/gtest.h>

#include "events/collections/collections.hpp"
#include "events/collections/collections_screen.hpp"
#include "profile/profile_fixture.hpp"

namespace events {
namespace {

// Works on the collections without their screen, so the rules and the saved records are asked
// directly. gamesCount must stay declared before collections, which is built from it.
class CollectionsTest : public profile::testing::ProfileTest {
 protected:
  CollectionsTest() {
    collections.tiles.SetValue({.items = {{"domino_01", "level", 0, true},
                                          {"domino_02", "coins", 60, true},
                                          {"domino_03", "level", 3, true},
                                          {"domino_04", "epic_races", 0, true},
                                          {"domino_05", "gems", 1, true}}});
    collections.themes.SetValue(
        {.items = {{"background_01", "level", 0, false}, {"background_02", "level", 3, false}}});
    engine.Frame(0);
  }

  // The result of Find is used unchecked, so the id has to be in the table above.
  const CollectionItem& Tile(const char* id) { return *collections.tiles.Find(id); }
  bool Unlocked(const char* id) { return collections.IsUnlocked(collections.unlockedTiles, Tile(id)); }

  foundation::IntVariable gamesCount{registry, Key("global_level_counter"), 0};
  Collections collections{registry, remote, inventory.Coins(), gamesCount};
};

// CanUnlock is more than a question for a coins item: a true answer has already taken the price,
// 100 - 60 = 40. It belongs to a tap, while showing an item's state goes through IsUnlocked, which
// spends nothing.
TEST_F(CollectionsTest, EachRuleAnswersForItsItems) {
  struct Case {
    const char* item;
    int coins;
    int games;
    bool unlocks;
    int coinsAfter;
  };
  const Case cases[] = {
      {"domino_02", 100, 0, true, 40},                                         // affordable: paid with no source name
      {"domino_02", 59, 0, false, 59},                                         // short by one: nothing spent
      {"domino_03", 100, 3, true, 100},                                        // the count reached exactly
      {"domino_03", 100, 2, false, 100},  {"domino_04", 100, 99, false, 100},  // races are not run yet
      {"domino_05", 100, 99, false, 100},                                      // no such rule: stays locked
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    // Both counts are set again for each case, so what an earlier case spent does not reach the
    // next.
    inventory.Coins().SetValue(c.coins);
    gamesCount.SetValue(c.games);
    EXPECT_EQ(collections.unlockMethods.CanUnlock(Tile(c.item)), c.unlocks);
    EXPECT_EQ(inventory.Coins().Value(), c.coinsAfter);
  }
  // An unknown rule has no template at all; the races have one, but it refuses.
  EXPECT_EQ(collections.unlockMethods.GetTemplate(Tile("domino_05")), nullptr);
  EXPECT_NE(collections.unlockMethods.GetTemplate(Tile("domino_04")), nullptr);
}

TEST_F(CollectionsTest, OnlyATapUnlocksACoinsItemAndTheMatchesPlayedGrantTheirs) {
  inventory.Coins().SetValue(1000);
  gamesCount.SetValue(3);
  // Asking whether an item shows unlocked never pays for it.
  EXPECT_FALSE(Unlocked("domino_02"));
  EXPECT_EQ(inventory.Coins().Value(), 1000);
  EXPECT_TRUE(Unlocked("domino_03"));
  EXPECT_TRUE(Unlocked("domino_01"));
  EXPECT_FALSE(Unlocked("domino_04"));
  EXPECT_FALSE(Unlocked("domino_05"));
  // A granted item is never listed: it holds by its rule.
  EXPECT_FALSE(collections.unlockedTiles.IsUnlocked("domino_03"));
}

TEST_F(CollectionsTest, UnlockRecordsOnceAndSelectSavesEveryTime) {
  auto& set = collections.unlockedTiles;
  // With nothing saved, the item that needs 0 matches is the selected one, although it is not in
  // the list of unlocked items.
  EXPECT_EQ(set.SelectedItem(), "domino_01");
  EXPECT_EQ(collections.unlockedThemes.SelectedItem(), "background_01");
  int selections = 0;
  int changes = 0;
  auto counting = set.onSelect.Subscribe([&selections] { ++selections; });
  auto saving = set.Subscribe([&changes] { ++changes; });
  set.Unlock("domino_02");
  EXPECT_EQ(changes, 1);
  // Unlocking an item twice neither lists it twice nor notifies again.
  set.Unlock("domino_02");
  // A frame passes so that a notification put off until the next one would be counted too.
  engine.Frame(0);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(set.Value().items, std::vector<std::string>{"domino_02"});
  // Ids are compared with their case.
  EXPECT_FALSE(set.IsUnlocked("Domino_02"));
  set.Select("domino_02");
  set.Select("domino_02");
  EXPECT_EQ(selections, 2);
  // One change from the unlock and one from each of the two selections, though the second selected
  // the same item.
  EXPECT_EQ(changes, 3);
  EXPECT_TRUE(set.IsDirty());
  // The saved text is compared whole, so a renamed or reordered field shows up here.
  EXPECT_EQ(set.CurrentText(), R"({"items":["domino_02"],"selectedItem":"domino_02"})");
}

TEST_F(CollectionsTest, ASavedSelectionComesBackAsItWas) {
  collections.unlockedThemes.SerializedLoad(R"({"items":["background_02"],"selectedItem":"background_02"})");
  engine.Frame(0);
  EXPECT_EQ(collections.unlockedThemes.SelectedItem(), "background_02");
  // background_02 needs 3 matches and none are played, so it is the loaded list that answers here,
  // not the rule.
  EXPECT_TRUE(collections.unlockedThemes.IsUnlocked("background_02"));
}

TEST_F(CollectionsTest, ResettingTheStatisticsTakesNoItemAway) {
  // Two separate counters hold the matches: the reset clears gamesPlayed among the statistics,
  // while the rule reads gamesCount, which keeps its 3.
  gamesCount.SetValue(3);
  stored.gamesPlayed.SetValue(3);
  profile.ResetStats();
  engine.Frame(0);
  EXPECT_EQ(stored.gamesPlayed.Value(), 0);
  EXPECT_TRUE(Unlocked("domino_03"));
  // The after-match check counts the same matches as the rule.
  foundation::UIStatePopup unlock{"collectible_unlock", &ui};
  // The rules and the count are handed over as callbacks, so the check sees their values at the
  // time it runs.
  profile.SetCollections({.tiles = [this] { return collections.Rules(collections.tiles); },
                          .themes = [this] { return collections.Rules(collections.themes); },
                          .unlockState = &unlock,
                          .gamesCount = [this] { return gamesCount.Value(); }});
  EXPECT_TRUE(profile.CheckCollectibles());
  EXPECT_EQ(ui.CurrentState(), &unlock);
}

TEST_F(CollectionsTest, TheLockSaysHowAnItemIsHad) {
  foundation::Localizer localizer([](std::string_view key) { return std::string(key) + " {0}"; }, nullptr);
  // A price is shown as the bare number, with no localized text around it.
  EXPECT_EQ(LockText(localizer, Tile("domino_02")), "60");
  EXPECT_EQ(LockText(localizer, Tile("domino_03")), "collection_unlock_level 3");
  // A race item shows the races' text, with no count.
  EXPECT_EQ(LockText(localizer, Tile("domino_04")).rfind("collection_unlock_epic_races", 0), 0u);
  EXPECT_EQ(LockText(localizer, Tile("domino_05")), "");
}

TEST(ThemeIndex, ReadsTheNumberAfterTheFirstUnderscore) {
  struct Case {
    const char* id;
    std::optional<int> index;
  };
  // Ids count from 1 and indices from 0, so "background_06" gives 5. A number below 1 has no
  // index, nor has an id without an underscore or without digits straight after it.
  const Case cases[] = {{"domino_01", 0},           {"background_06", 5},        {"domino_10", 9},
                        {"domino_0", std::nullopt}, {"domino_-1", std::nullopt}, {"default", std::nullopt},
                        {"domino_", std::nullopt},  {"domino_x1", std::nullopt}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(ThemeIndexOf(c.id), c.index);
  }
}

}  // namespace
}  // namespace events
