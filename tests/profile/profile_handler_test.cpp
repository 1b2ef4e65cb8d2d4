/*
 * Drives the fixture's profile object directly, with no widgets, through match and round results,
 * name changes, collectible checks and reward icons. A test makes its calls on `profile`, then
 * reads the effect back from the profile's getters, the `stored` variables or the events that
 * `analytics` recorded. Event lists are compared whole, so an extra event fails a test just as a
 * missing one does.
 */
#include "profile_fixture.hpp"

namespace profile {
namespace {

using ProfileHandlerTest = testing::ProfileTest;

// In a list of last games -1 is an empty place, 1 a win and 0 a loss. The first win and the ten of
// the loop are one more than fit, so the list has shifted once before the loss enters at the end.
// The totals still count all 12 matches.
TEST_F(ProfileHandlerTest, LastGamesFillFromTheFrontThenShiftLeft) {
  EXPECT_EQ(stored.drawLastGames.Value(), EmptyLastGames());
  profile.MatchEnd(true, rules::EMode::Draw);
  EXPECT_EQ(stored.drawLastGames.Value(), (std::vector<int>{1, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
  for (int i = 0; i < 10; ++i) profile.MatchEnd(true, rules::EMode::Draw);
  EXPECT_EQ(stored.drawLastGames.Value(), std::vector<int>(10, 1));
  profile.MatchEnd(false, rules::EMode::Draw);
  EXPECT_EQ(stored.drawLastGames.Value(), (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 0}));
  EXPECT_EQ(stored.blockLastGames.Value(), EmptyLastGames());
  EXPECT_EQ(profile.GamesPlayed(), 12);
  EXPECT_EQ(profile.GamesWon(), 11);
}

TEST_F(ProfileHandlerTest, ResettingStatisticsKeepsTheLifelongCounts) {
  profile.RoundStart();
  profile.RoundEnd(true);
  profile.MatchEnd(true, rules::EMode::AllFives);
  profile.ResetStats();
  EXPECT_EQ(profile.RoundsStarted(), 1);
  EXPECT_EQ(profile.GlobalRoundsPlayed(), 1);
  EXPECT_EQ(profile.RoundsWon(), 0);
  EXPECT_EQ(profile.GamesPlayed(), 0);
  EXPECT_EQ(stored.allFivesLastGames.Value(), EmptyLastGames());
  EXPECT_EQ(analytics.events, std::vector<std::string>{"profile_reset_statistics"});
}

TEST_F(ProfileHandlerTest, NamesAreTrimmedAndBlankNamesIgnored) {
  profile.SetPlayerName("  Ana  ");
  EXPECT_EQ(profile.Name(), "Ana");
  profile.SetPlayerName("");
  profile.SetPlayerName(" \t ");
  EXPECT_EQ(profile.Name(), "Ana");
  // Three calls leave one event: a blank name is neither stored nor reported.
  EXPECT_EQ(analytics.events, std::vector<std::string>{"profile_name_changed"});
}

TEST_F(ProfileHandlerTest, CollectionItemsAnnounceAtTheirCount) {
  foundation::UIStatePopup unlock{"collectible_unlock", &ui};
  home.Activate();
  // The last number of a rule is the count at which it falls due. The first match brings tile_2
  // and then theme_2; the second brings tile_3 and tile_4, one for each check.
  std::vector<CollectibleRule> tiles{{"tile_2", "level", 1}, {"tile_3", "level", 2}, {"tile_4", "level", 2}};
  profile.SetCollections({.tiles = [&] { return tiles; },
                          .themes = [] { return std::vector<CollectibleRule>{{"theme_2", "level", 1}}; },
                          .unlockState = &unlock});
  EXPECT_FALSE(profile.CheckCollectibles()) << "no item at 0 matches";
  profile.MatchEnd(true, rules::EMode::Draw);
  EXPECT_TRUE(profile.CheckCollectibles()) << "the tile of the count";
  EXPECT_TRUE(profile.IsCollectiblesPopupActive());
  EXPECT_TRUE(profile.CheckCollectibles()) << "then the theme, which closes the count";
  EXPECT_FALSE(profile.CheckCollectibles());
  profile.MatchEnd(true, rules::EMode::Draw);
  EXPECT_TRUE(profile.CheckCollectibles()) << "two tiles of one count: one check each";
  EXPECT_TRUE(profile.CheckCollectibles());
}

TEST_F(ProfileHandlerTest, NoCollectionCheckOffline) {
  foundation::UIStatePopup unlock{"collectible_unlock", &ui};
  profile.SetCollections(
      {.tiles = [] { return std::vector<CollectibleRule>{{"tile_2", "level", 1}}; }, .unlockState = &unlock});
  connectivity.online = false;
  connectivity.Recheck();
  // One match is enough for the rule with count 1, so there is an item to announce, and being
  // offline has to hold it back.
  profile.MatchEnd(true, rules::EMode::Draw);
  EXPECT_FALSE(profile.CheckCollectibles());
}

TEST_F(ProfileHandlerTest, RewardIconsFollowTheNamesAndFallBackToCoins) {
  // Addresses are compared, so the icon must be the art asset itself and not a copy.
  EXPECT_EQ(&profile.GetRewardIcon("exp"), &art::ui::xp_star);
  EXPECT_EQ(&profile.GetRewardIcon("coins"), &art::ui::coin);
  EXPECT_EQ(&profile.GetRewardIcon("unknown"), &art::ui::coin);
}

}  // namespace
}  // namespace profile
