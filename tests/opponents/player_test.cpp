/*
 * Tests a seat at the table: questions about its hand, the moves a table allows, points, clones
 * and the two powerups. Tiles are compared by identity, so a domino with equal pips counts as
 * another tile. Where the display matters, a recording hand view is attached and shows what the
 * seat asked for; elsewhere the seat runs without one.
 */
#include <gtest/gtest.h>

#include "fixtures.hpp"
#include "opponents/player.hpp"

namespace opponents {
namespace {

// The tables here lay tiles out with it; the tests never look at the layout.
engine::Random layoutRandom;

using namespace opponents::testing;
constexpr auto E = rules::EDirection::NotSet;  // the closest fitting end

TEST(PlayerTest, HandQueriesAnswerWithTheFirstTileInHandOrder) {
  // Ranks are pip sums, so 6-6 counts 12. A hand without a doublet gives -1, because 0 is the true
  // rank of 0-0, while the highest rank of an empty hand is 0.
  struct Case {
    std::vector<rules::TileRef> hand;
    int highestDoublet;
    std::string doubletTile;
    int highestRank;
    std::string rankTile;
  };
  const auto withGolden = HandOf({{1, 2}});
  Case cases[] = {
      {HandOf({{6, 6}, {2, 2}, {5, 6}}), 12, "6-6", 12, "6-6"},
      {HandOf({{3, 4}, {2, 5}, {0, 1}}), -1, "none", 7, "3-4"},
      {HandOf({{2, 5}, {3, 4}}), -1, "none", 7, "2-5"},
      {HandOf({{0, 0}, {0, 1}}), 0, "0-0", 1, "0-1"},
      {HandOf({{1, 3}, {4, 4}, {2, 6}, {4, 4}}), 8, "4-4", 8, "4-4"},
      {{}, -1, "none", 0, "none"},
  };
  for (auto& c : cases) {
    Player seat(1);
    seat.AddTilesToHand(c.hand);
    EXPECT_EQ(seat.GetHighestDoublet(), c.highestDoublet);
    EXPECT_EQ(Ends(seat.GetHighestDoubletTile()), c.doubletTile);
    EXPECT_EQ(seat.GetHighestRank(), c.highestRank);
    EXPECT_EQ(Ends(seat.GetHighestRankTile()), c.rankTile);
    if (!c.hand.empty()) {
      // In the hand 1-3, 4-4, 2-6, 4-4 three tiles have rank 8, and both lookups must settle on
      // the first 4-4. An empty hand is left out, as its rank of 0 belongs to no tile.
      EXPECT_EQ(seat.GetHighestRankTile(), seat.GetTileWithRank(c.highestRank));
      if (c.doubletTile != "none")
        EXPECT_EQ(seat.GetHighestDoubletTile().get(), seat.GetTileWithRank(c.highestDoublet).get());
    }
  }
}

TEST(PlayerTest, TheGoldenTileIsNoDoubletAndIsNeverDimmed) {
  Player seat(1);
  testing::FakeHandView view;
  seat.SetHand(&view);
  auto golden = rules::MakeGoldenTile();
  auto hand = HandOf({{3, 3}, {2, 5}});
  // The golden tile goes in first, so a search that took it for a doublet would return it before
  // 3-3.
  seat.AddTilesToHand({golden, hand[0], hand[1]});
  EXPECT_EQ(seat.GetHighestDoubletTile(), hand[0]);
  EXPECT_EQ(seat.CheckIfDoubletInHand(rules::ETiles::Golden), nullptr);
  EXPECT_EQ(seat.CheckIfDoubletInHand(rules::ETiles::Three), hand[0]);
  EXPECT_EQ(seat.CheckIfDoubletInHand(rules::ETiles::Two), nullptr);

  seat.FadeOutTiles();
  // No entry means that the view was never asked to dim it.
  EXPECT_FALSE(view.dimmed.contains(golden.get()));
  EXPECT_TRUE(view.dimmed.at(hand[0].get()));
  rules::Table table(false, false, layoutRandom);
  Lay(table, {{5, 6, E}});
  // The open ends are 5 and 6, so 2-5 lights up and 3-3 stays dimmed.
  seat.FadeInMatchingTiles(table);
  EXPECT_FALSE(view.dimmed.contains(golden.get()));
  EXPECT_FALSE(view.dimmed.at(hand[1].get()));
  EXPECT_TRUE(view.dimmed.at(hand[0].get()));
  seat.FadeInAllTiles();
  // Lighting the whole hand does include the golden tile, which gets its first entry here.
  EXPECT_FALSE(view.dimmed.at(golden.get()));
  EXPECT_FALSE(view.dimmed.at(hand[0].get()));
}

TEST(PlayerTest, AvailableMovesFollowTheTable) {
  Player seat(2);
  auto hand = HandOf({{1, 2}, {6, 6}, {4, 3}});
  seat.AddTilesToHand(hand);
  rules::Table table(false, false, layoutRandom);
  // On an empty table every tile can be played, and the moves keep the order of the hand.
  EXPECT_EQ(seat.GetAvailableMoves(table), hand);
  Lay(table, {{0, 5, E}});
  EXPECT_TRUE(seat.GetAvailableMoves(table).empty());
  EXPECT_EQ(seat.CheckIfMoveAvailable(table), nullptr);
  // The new tile covers the 5 and leaves 0 and 3 open, so 4-3 becomes the only move.
  Lay(table, {{5, 3, E}});
  EXPECT_EQ(seat.GetAvailableMoves(table), std::vector{hand[2]});
  EXPECT_EQ(seat.CheckIfMoveAvailable(table), hand[2]);
}

TEST(PlayerTest, PointsMayGoNegativeAndNewRoundKeepsTheTotal) {
  Player seat(1);
  seat.AddPoints(10);
  seat.NewRound();
  seat.AddPoints(15);
  seat.RemovePoints(20);
  // The total goes 10, 25, 5. The round starts again from 0 after NewRound and goes 15, -5.
  EXPECT_EQ(seat.Points(), 5);
  EXPECT_EQ(seat.RoundPoints(), -5);
  seat.DebugSetPoints(3);
  // The debug call adds to the total: 5 and 3 make 8.
  EXPECT_EQ(seat.Points(), 8);
  seat.UseChangeDominoPowerup();
  seat.NewRound();
  EXPECT_EQ(seat.RoundPoints(), 0);
  EXPECT_EQ(seat.Points(), 8);
  // A change that is still waiting carries over into the new round.
  EXPECT_TRUE(seat.IsWaitingForChangeDomino());
}

TEST(PlayerTest, HandChangesKeepOrderAndLayOutOnlyOnRemoval) {
  Player seat(1);
  testing::FakeHandView view;
  seat.SetHand(&view);
  auto hand = HandOf({{1, 2}, {3, 4}, {5, 6}});
  auto drawn = rules::MakeTile(0, 0);
  seat.AddTilesToHand(hand);
  // The first tile leaves and the new one joins at the end, not in the freed place. No new layout
  // is asked for.
  seat.SwitchTilesInHand(hand[0], drawn);
  EXPECT_EQ(seat.Tiles(), (std::vector{hand[1], hand[2], drawn}));
  EXPECT_TRUE(view.sorts.empty());
  seat.RemoveTileFromHand(rules::MakeTile(1, 2));  // same pips, another domino
  // No tile was removed, yet the hand is laid out again all the same.
  ASSERT_EQ(view.sorts.size(), 1u);
  EXPECT_EQ(seat.Tiles().size(), 3u);
  seat.RemoveTileFromHand(hand[2]);
  EXPECT_EQ(seat.Tiles(), (std::vector{hand[1], drawn}));
  EXPECT_EQ(view.sorts.back().tiles, seat.Tiles());
  EXPECT_EQ(view.sorts.back().delay, 0);
  EXPECT_FALSE(view.sorts.back().instant);
  EXPECT_EQ(seat.GetLastTile(), drawn);
}

TEST(PlayerTest, ClonesStartFreshFromTheTotal) {
  Player human(1);
  human.AddTilesToHand(HandOf({{1, 1}}));
  human.AddPoints(37);
  human.SummaryPoints = 12;
  human.UseChangeDominoPowerup();
  // Only the id and the total go into the clone. Round points, summary points, tiles and a waiting
  // change stay with the original, which isn't altered.
  auto clone = human.CreatePlayerClone();
  EXPECT_EQ(clone->Id(), 1);
  EXPECT_EQ(clone->Points(), 37);
  EXPECT_EQ(clone->RoundPoints(), 0);
  EXPECT_EQ(clone->SummaryPoints, 0);
  EXPECT_TRUE(clone->Tiles().empty());
  EXPECT_FALSE(clone->IsBotPlayer());
  EXPECT_FALSE(clone->IsWaitingForChangeDomino());
  EXPECT_EQ(human.RoundPoints(), 37);
  EXPECT_EQ(human.Tiles().size(), 1u);

  Player opponent(2, nullptr);
  opponent.AddPoints(9);
  auto bot = opponent.CreateOpponentClone();
  EXPECT_TRUE(bot->IsBotPlayer());
  EXPECT_EQ(bot->Id(), 2);
  EXPECT_EQ(bot->Points(), 9);
  EXPECT_EQ(bot->RoundPoints(), 0);
}

TEST(PlayerTest, PlainSeatMovesCompleteAtOnceWithNoTile) {
  Player seat(1);
  // A plain seat doesn't choose a tile itself, so these calls finish without waiting even when
  // every argument is null.
  auto move = seat.MakeMove(nullptr, {});
  auto draw = seat.DrawFromBoneyard(nullptr, nullptr, nullptr, nullptr, {});
  ASSERT_TRUE(move.Done());
  ASSERT_TRUE(draw.Done());
  // No hand view is attached here, and the call must still complete.
  auto fly = seat.FlyAndSortTilesInHand({}, {}, 0.5f, 0, true);
  EXPECT_TRUE(fly.Done());
}

TEST(PlayerTest, FlyingPassesTheBotFlagAndTheHintMarksTheBestTile) {
  Player seat(1);
  testing::FakeHandView view;
  seat.SetHand(&view);
  auto hand = HandOf({{2, 3}, {6, 6}});
  seat.AddTilesToHand(hand);
  auto fly = seat.FlyAndSortTilesInHand({hand[1]}, {}, 0.5f, 0.5f, true);
  ASSERT_EQ(view.flown.size(), 1u);
  EXPECT_FALSE(view.flown[0].second);

  // The smallest controller that can serve a hint: it offers a real table and draws no tiles.
  struct Tiles : TilesController {
    rules::Table table{false, false, layoutRandom};
    rules::Table& GetTable() override { return table; }
    std::vector<rules::TileRef> DrawTilesFromDeck(rules::Deck&, int) override { return {}; }
  } tiles;
  Lay(tiles.table, {{3, 4, E}});
  // The ends are 3 and 4, so 2-3 fits and 6-6 doesn't.
  EXPECT_EQ(seat.UseHintPowerup(rules::EMode::Draw, tiles), hand[0]);
  EXPECT_EQ(view.hinted, hand[0].get());
  EXPECT_TRUE(seat.HintPowerupUsed());
  // Together with the next tile this covers both ends and leaves 5 and 1 open, where neither tile
  // of the hand fits.
  Lay(tiles.table, {{4, 5, E}});
  Lay(tiles.table, {{3, 1, E}});
  // Cleared so that a mark left from the first hint can't be taken for a new one.
  view.hinted = nullptr;
  EXPECT_EQ(seat.UseHintPowerup(rules::EMode::Draw, tiles), nullptr);
  EXPECT_EQ(view.hinted, nullptr);
}

// A change takes only an ordinary tile of the seat's own hand: a table tile, the opponent's, the
// golden tile or a touch when no change waits leaves it as it was.
TEST(PlayerTest, AChangeTakesOnlyAnOrdinaryTileOfItsOwnHand) {
  Player seat(1);
  auto own = rules::MakeTile(1, 2);
  auto golden = rules::MakeGoldenTile();
  seat.AddTilesToHand({own, golden});
  // Comes before the powerup is used, so even the seat's own tile is ignored.
  seat.SelectTileToChange(own);
  EXPECT_EQ(seat.TileToChange(), nullptr);
  seat.UseChangeDominoPowerup();
  // A refused choice keeps the change waiting, so another tile can still be picked. The first one
  // has the pips of the seat's own tile but is a different domino.
  for (const auto& other : {rules::MakeTile(1, 2), golden, rules::TileRef{}}) {
    seat.SelectTileToChange(other);
    EXPECT_TRUE(seat.IsWaitingForChangeDomino());
    EXPECT_EQ(seat.TileToChange(), nullptr);
  }
  seat.SelectTileToChange(own);
  // An accepted tile ends the wait and is kept as the one to change.
  EXPECT_FALSE(seat.IsWaitingForChangeDomino());
  EXPECT_EQ(seat.TileToChange(), own);
}

}  // namespace
}  // namespace opponents
