/*
 * Checks the deck of 28 dominoes and the rules of a single tile. The deck hands out references to
 * its own tile objects, and the tests tell two kinds of equality apart: the same object, compared
 * with ==, and the same pips in either order, compared with HasEndsOf. The random source has a
 * fixed seed, so draws and shuffles repeat from run to run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "rules/deck.hpp"

namespace rules {
namespace {

class DeckTest : public ::testing::Test {
 protected:
  engine::Random random{7};
  Deck deck{random};
};

TEST_F(DeckTest, FreshDeckHoldsTheDoubleSixSetLowEndFirst) {
  const auto& tiles = deck.GetTiles();
  ASSERT_EQ(deck.TilesInDeckCount(), 28);
  // A set drops repeats, so 28 entries prove that no pair occurs twice. This works because the
  // lower end comes first in each tile; otherwise 2-5 and 5-2 would count as two.
  std::set<std::pair<int, int>> pairs;
  for (const auto& tile : tiles) {
    EXPECT_LE(Pips(tile->leftEnd), Pips(tile->rightEnd));
    pairs.emplace(Pips(tile->leftEnd), Pips(tile->rightEnd));
  }
  EXPECT_EQ(pairs.size(), 28u);
  EXPECT_EQ(std::ranges::count_if(tiles, [](const TileRef& t) { return t->IsDoublet(); }), 7);
  EXPECT_EQ(Pips(tiles[1]->rightEnd), 1);  // 0-0, 0-1, ...
  EXPECT_EQ(Pips(tiles[7]->leftEnd), 1);   // ... 0-6, 1-1
  EXPECT_TRUE(tiles.front()->HasEndsOf(TileValue(ETiles::None, ETiles::None)));
  EXPECT_TRUE(tiles.back()->HasEndsOf(TileValue(ETiles::Six, ETiles::Six)));
}

TEST_F(DeckTest, InitDeckAppendsOnlyTheMissingPairsAfterThoseLeft) {
  auto blank = deck.GetTile(TileValue(ETiles::None, ETiles::None));
  // Asked for as 5-3, found as the deck's 3-5.
  auto threeFive = deck.GetTile(TileValue(ETiles::Five, ETiles::Three));
  deck.Clear();
  deck.AddTileToDeck(blank);
  deck.AddTileToDeck(threeFive);
  // The two tiles put back keep places 0 and 1, and the 26 missing pairs follow them.
  deck.InitDeck();
  ASSERT_EQ(deck.TilesInDeckCount(), 28);
  EXPECT_EQ(deck.GetTiles()[0], blank);
  EXPECT_EQ(deck.GetTiles()[1], threeFive);
  for (int i = 2; i < 28; ++i) {
    EXPECT_FALSE(deck.GetTiles()[i]->HasEndsOf(*blank) || deck.GetTiles()[i]->HasEndsOf(*threeFive));
  }
}

TEST_F(DeckTest, GetTileHandsOutTheDecksOwnObjectOnce) {
  // Seven tiles begin with 0 and six with 1, so 2-2 stands at 13 and 2-6 at 17.
  const TileRef own = deck.GetTiles()[17];  // 2-6
  auto got = deck.GetTile(TileValue(ETiles::Six, ETiles::Two));
  EXPECT_EQ(got, own);
  EXPECT_EQ(deck.TilesInDeckCount(), 27);
  // The tile has left the deck, so asking again gives null and the count stays at 27.
  EXPECT_EQ(deck.GetTile(TileValue(ETiles::Two, ETiles::Six)), nullptr);
  EXPECT_EQ(deck.TilesInDeckCount(), 27);
}

TEST_F(DeckTest, DrawsStopWhenTheDeckRunsOut) {
  auto three = deck.DrawTilesFromDeck(3);
  deck.Clear();
  // Leaves a deck of exactly three known tiles, so that a draw of seven must run short.
  for (const auto& tile : three) deck.AddTileToDeck(tile);
  auto drawn = deck.DrawTilesFromDeck(7);
  EXPECT_EQ(deck.TilesInDeckCount(), 0);
  ASSERT_EQ(drawn.size(), 3u);
  for (const auto& tile : three) EXPECT_EQ(std::ranges::count(drawn, tile), 1);
  EXPECT_TRUE(deck.DrawTilesFromDeck(2).empty());
}

TEST_F(DeckTest, DrawsReachEveryPositionAndTakeTheValueOut) {
  std::set<long> positions;
  for (int round = 0; round < 2000; ++round) {
    Deck fresh{random};
    // The copy taken before the draw is needed to find the position, since the drawn tile is gone
    // from the deck afterwards. All rounds share one random source, so each fresh deck gets a new
    // draw.
    auto before = fresh.GetTiles();
    auto drawn = fresh.DrawTileFromDeck();
    positions.insert(std::ranges::find(before, drawn) - before.begin());
    ASSERT_EQ(std::ranges::count(fresh.GetTiles(), drawn), 0);
    ASSERT_EQ(fresh.TilesInDeckCount(), 27);
  }
  EXPECT_EQ(positions.size(), 28u);
}

TEST_F(DeckTest, AddAndRemoveGoByIdentityNotPips) {
  const TileRef inDeck = deck.GetTiles()[5];
  // A tile already in the deck and a null are both ignored.
  deck.AddTileToDeck(inDeck);
  deck.AddTileToDeck(nullptr);
  EXPECT_EQ(deck.TilesInDeckCount(), 28);
  // The twin has equal pips but is another object. Removing it while it is outside changes
  // nothing, and adding it gives the deck 29 tiles with one pair held twice.
  auto twin = MakeTile(inDeck->leftEnd, inDeck->rightEnd);
  deck.RemoveTileFromDeck(twin);
  EXPECT_EQ(deck.TilesInDeckCount(), 28);
  deck.AddTileToDeck(twin);
  EXPECT_EQ(deck.TilesInDeckCount(), 29);
  EXPECT_EQ(deck.GetTiles().back(), twin);
  deck.RemoveTileFromDeck(inDeck);
  EXPECT_EQ(std::ranges::count(deck.GetTiles(), inDeck), 0);
  EXPECT_EQ(deck.TilesInDeckCount(), 28);
}

TEST_F(DeckTest, ShuffleKeepsTheSameObjects) {
  auto before = deck.GetTiles();
  deck.RandomizeDeckOrder();
  auto after = deck.GetTiles();
  EXPECT_NE(before, after);
  // With the order taken out by sorting, the two lists are equal only if the shuffle neither lost
  // nor replaced an object.
  std::ranges::sort(before);
  std::ranges::sort(after);
  EXPECT_EQ(before, after);
}

TEST(TileValueTest, GoldenAndDoublet) {
  // An end of -2 is golden. A tile is golden only with both ends so: -2 and 3 is not. The golden
  // tile has equal ends and is a doublet, but not a table doublet, so code that looks for playable
  // doublets must ask for the latter.
  struct Case {
    int left, right;
    bool golden, doublet, tableDoublet;
  } cases[] = {{4, 4, false, true, true},
               {-2, -2, true, true, false},
               {0, 0, false, true, true},
               {3, 5, false, false, false},
               {-2, 3, false, false, false}};
  for (const auto& c : cases) {
    auto tile = MakeTile(c.left, c.right);
    EXPECT_EQ(tile->IsGolden(), c.golden) << c.left << "-" << c.right;
    EXPECT_EQ(tile->IsDoublet(), c.doublet) << c.left << "-" << c.right;
    EXPECT_EQ(tile->IsTableDoublet(), c.tableDoublet) << c.left << "-" << c.right;
  }
  // A default value is a doublet too, so IsDoublet does not tell whether ends were given.
  EXPECT_TRUE(TileValue().IsDoublet());
}

TEST(TileValueTest, SuitsMatchingEndsAndAnythingGolden) {
  auto tile = MakeTile(2, 5);
  EXPECT_TRUE(tile->IsSuit(ETiles::Two));
  EXPECT_TRUE(tile->IsSuit(ETiles::Five));
  EXPECT_FALSE(tile->IsSuit(ETiles::Three));
  // NotSet fits no ordinary tile, but the golden tile accepts even that. Golden works from both
  // sides: as the suit asked for and as the tile asked.
  EXPECT_FALSE(tile->IsSuit(ETiles::NotSet));
  EXPECT_TRUE(tile->IsSuit(ETiles::Golden));
  EXPECT_TRUE(MakeGoldenTile()->IsSuit(ETiles::Six));
  EXPECT_TRUE(MakeGoldenTile()->IsSuit(ETiles::NotSet));
}

}  // namespace
}  // namespace rules
