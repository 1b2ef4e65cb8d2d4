// Taps on the collections' items: what a tap pays, unlocks, selects or previews, and when a short
// purse sends the player to the shop.
#include <gtest/gtest.h>

#include "events/collections/collections.hpp"
#include "events/collections/collections_screen.hpp"
#include "profile/profile_fixture.hpp"

namespace events {
namespace {

using Base = profile::testing::WithScreens<profile::testing::ProfileTest>;

// Taps call Select on the cards directly, with no touch involved, and the results are read from
// the purse, the records and the UI state. The members are declared in the order they depend on
// each other: services binds the collections and states above it, and the screen is built in the
// constructor body, once the tables are filled.
class CollectionsScreenTest : public Base {
 protected:
  CollectionsScreenTest() {
    // An item is its id, the name of its unlock rule and that rule's number: domino_02 costs 60
    // coins and domino_03 needs 3 matches played.
    collections.tiles.SetValue({.items = {{"domino_01", "level", 0, true},
                                          {"domino_02", "coins", 60, true},
                                          {"domino_03", "level", 3, true},
                                          {"domino_04", "epic_races", 0, true},
                                          {"domino_05", "gems", 1, true}}});
    collections.themes.SetValue({.items = {{"background_01", "level", 0, false}}});
    // The counter is static, so taps counted by one test would otherwise carry over into the next
    // one in the same process.
    UI_CollectionItemSelector::padlockTapsCounter = 0;
    screen.emplace(BuildCollectionsScreen(kit, Root(), services, 200));
    // The page is opened by hand. A test that changes the matches played or the language's
    // direction calls this again so that the cards follow.
    screen->pages[0]->Activated();
    Step(2);
  }

  // An id with no card throws, so a mistyped one fails the test rather than handing back a null
  // selector.
  UI_CollectionItemSelector& Item(const std::string& id) {
    for (auto* selector : screen->pages[0]->Selectors()) {
      if (selector->Item().name == id) return *selector;
    }
    throw std::out_of_range(id);
  }
  const std::string& Selected() const { return collections.unlockedTiles.SelectedItem(); }

  foundation::IntVariable gamesCount{registry, Key("global_level_counter"), 0};
  Collections collections{registry, remote, inventory.Coins(), gamesCount};
  foundation::UIState screenState{"collections", &ui};
  foundation::UIStatePopup preview{"collection_preview", &ui};
  foundation::UIStatePopup noConnection{"no_connection", &ui};
  int shopOpened = 0;
  // The screen asks for this through a callback, so a test can turn it after the screen is built.
  bool rightToLeft = false;
  CollectionScreenServices services{.collections = collections,
                                    .pictures = {},
                                    .ui = ui,
                                    .audio = audio,
                                    .localizer = nullptr,
                                    .internet = reachability,
                                    .screenState = screenState,
                                    .previewState = preview,
                                    .noConnectionState = noConnection,
                                    .openShop = [this] { ++shopOpened; },
                                    .rightToLeft = [this] { return rightToLeft; },
                                    .input = engine.GetInput(),
                                    .clock = engine.GetClock()};
  std::optional<CollectionsScreen> screen;
};

TEST_F(CollectionsScreenTest, WithoutPreviewAnAffordableItemIsPaidUnlockedAndSelectedInOneTap) {
  collections.itemPreviewEnabled.SetValue(false);
  inventory.Coins().SetValue(100);
  Item("domino_02").Select();
  // 100 - 60 = 40: the one tap pays, records the item and selects it.
  EXPECT_EQ(inventory.Coins().Value(), 40);
  EXPECT_TRUE(collections.unlockedTiles.IsUnlocked("domino_02"));
  EXPECT_EQ(Selected(), "domino_02");
  // Tapped again, it is only selected once more.
  Item("domino_02").Select();
  EXPECT_EQ(inventory.Coins().Value(), 40);
  EXPECT_EQ(shopOpened, 0);
}

TEST_F(CollectionsScreenTest, WithoutPreviewTheSecondTapAfterAShortPurseOpensTheShop) {
  collections.itemPreviewEnabled.SetValue(false);
  inventory.Coins().SetValue(10);
  // A locked item of the matches played counts no tap.
  Item("domino_03").Select();
  Item("domino_03").Select();
  EXPECT_EQ(shopOpened, 0);
  // 10 coins do not pay 60. This tap is counted but neither spends coins nor opens the shop.
  Item("domino_02").Select();
  EXPECT_EQ(shopOpened, 0);
  EXPECT_EQ(inventory.Coins().Value(), 10);
  // The count is shared by the cards: once a coins item has been tapped with too little, the next
  // tap opens the shop even though it falls on a matches item, which opened nothing before.
  Item("domino_03").Select();
  EXPECT_EQ(shopOpened, 1);
  EXPECT_EQ(Selected(), "domino_01");
  // With no shop wired the taps do no harm.
  services.openShop = nullptr;
  // These two taps are as short of coins as the earlier ones, so they reach the point where the
  // shop would open.
  Item("domino_02").Select();
  Item("domino_02").Select();
  EXPECT_EQ(shopOpened, 1);
}

TEST_F(CollectionsScreenTest, WithPreviewALockedItemOpensItsPreviewWhichBuysOnlyCoinsItems) {
  collections.itemPreviewEnabled.SetValue(true);
  inventory.Coins().SetValue(100);
  Item("domino_02").Select();
  EXPECT_EQ(ui.CurrentState(), &preview);
  EXPECT_EQ(screen->PageInView()->PreviewItem(), &Item("domino_02"));
  // Opening the preview costs nothing; the price is paid by the buy below.
  EXPECT_EQ(inventory.Coins().Value(), 100);
  screen->PageInView()->TryBuyPreviewItem();
  EXPECT_EQ(inventory.Coins().Value(), 40);
  EXPECT_EQ(Selected(), "domino_02");
  // Neither a race item nor one of an unknown rule can be bought, and none sends to the shop.
  for (const char* id : {"domino_04", "domino_05", "domino_03"}) {
    Item(id).Select();
    EXPECT_EQ(screen->PageInView()->PreviewItem(), &Item(id));
    screen->PageInView()->TryBuyPreviewItem();
    EXPECT_FALSE(Item(id).Unlocked()) << id;
  }
  // The three tries have left the 40 coins that remained after domino_02.
  EXPECT_EQ(inventory.Coins().Value(), 40);
  EXPECT_EQ(shopOpened, 0);
  EXPECT_EQ(Selected(), "domino_02");
}

TEST_F(CollectionsScreenTest, AnItemTheMatchesPlayedGrantShowsNoLockAndIsSelected) {
  // domino_03 asks for 3 matches, so the count is met exactly.
  gamesCount.SetValue(3);
  screen->pages[0]->Activated();
  EXPECT_TRUE(Item("domino_03").Unlocked());
  Item("domino_03").Select();
  EXPECT_EQ(Selected(), "domino_03");
  // The rule grants the item for as long as the count holds, so even selecting it does not add it
  // to the saved list of unlocked items.
  EXPECT_FALSE(collections.unlockedTiles.IsUnlocked("domino_03"));
}

TEST_F(CollectionsScreenTest, OfflineATapOnlyAsksForAConnection) {
  collections.itemPreviewEnabled.SetValue(false);
  // 100 coins would pay for the item, so it is the missing connection alone that stops the
  // purchase.
  inventory.Coins().SetValue(100);
  connectivity.online = false;
  connectivity.Recheck();
  Item("domino_02").Select();
  EXPECT_EQ(ui.CurrentState(), &noConnection);
  EXPECT_EQ(inventory.Coins().Value(), 100);
  EXPECT_EQ(Selected(), "domino_01");
}

TEST_F(CollectionsScreenTest, TheCardsRunInTheLanguagesDirectionEachTimeThePageOpens) {
  const auto x = [this](const std::string& id) { return Item(id).GetNode().AnchoredPosition().x; };
  EXPECT_LT(x("domino_01"), x("domino_02"));
  EXPECT_LT(x("domino_02"), x("domino_03"));
  rightToLeft = true;
  // The direction is read when the page is activated, so the turned flag needs a new opening to
  // move the cards.
  screen->pages[0]->Activated();
  EXPECT_GT(x("domino_01"), x("domino_02"));
  EXPECT_GT(x("domino_02"), x("domino_03"));
  // The second row starts under the first card, on the right.
  EXPECT_FLOAT_EQ(x("domino_04"), x("domino_01"));
}

}  // namespace
}  // namespace events
