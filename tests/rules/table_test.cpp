/*
 * Checks the rules of the line of play: which pips are open at each end, when the spinner opens
 * north and south, what the ends score, where a tile may go and what happens when one is taken
 * off. The fixture holds a plain table and an all-fives table that share one random source and one
 * fake board, and its Lay helper checks the table's invariants after each tile. The board feeds in
 * screen positions and collects the marks the table sends back. A last test mixes placing and
 * removing in random rounds to reach states that the small cases do not.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "rules/deck.hpp"
#include "rules/table.hpp"

namespace rules {
namespace {

constexpr auto N = EDirection::North, E = EDirection::East, S = EDirection::South, W = EDirection::West;

// A board that places tiles where a test says and remembers the marks the table asks for.
class FakeBoard : public TableBoard {
 public:
  // Tiles are found by address, so two tiles with the same pips are different entries. A tile that
  // was given no position is at the origin.
  glm::vec2 ScreenPosition(const TileValue& tile) const override {
    auto at = positions.find(&tile);
    return at == positions.end() ? glm::vec2{} : at->second;
  }
  // A set keeps a tile once even if it is marked for several ends, and marks stay for the life of
  // the board.
  void MarkNotScoring(const TileValue& tile) override { notScoring.insert(&tile); }
  void SetRemovable(const TileValue& tile, bool removable) override {
    if (removable) {
      removableTiles.insert(&tile);
    } else {
      // Erasing a tile that is not in the set does nothing, so the table may clear marks it never
      // made.
      removableTiles.erase(&tile);
    }
  }

  // The addresses serve only as keys and are never followed, so an entry may outlast a tile made
  // for a single call.
  std::map<const TileValue*, glm::vec2> positions;
  std::set<const TileValue*> notScoring, removableTiles;
};

class TableTest : public ::testing::Test {
 protected:
  // The table comes last so that the shorter overload can default to the plain table and the east
  // end.
  TileRef Lay(int left, int right, EDirection dir, Table& on) {
    auto tile = MakeTile(left, right);
    on.AddTileToTable(tile, dir);
    EXPECT_EQ(on.CheckInvariants(), "");
    return tile;
  }
  TileRef Lay(int left, int right, EDirection dir = E) { return Lay(left, right, dir, table); }

  engine::Random random{3};
  FakeBoard board;
  // Marks made by either table land in the same board, so a test that reads them should work with
  // one table only.
  Table table{false, false, random, &board};
  Table fives{true, false, random, &board};
};

// The left half opens east and the right half opens west, and the single tile belongs to both
// paths. Both halves score, so 3-5 gives 8, and 5-5 gives 10 rather than 20 although it is the end
// tile on both sides.
TEST_F(TableTest, FirstTileOpensBothEnds) {
  struct Case {
    int left, right;
    EDirection facing;
    int sum;
  } cases[] = {{3, 5, W, 8}, {5, 5, N, 10}, {2, 3, W, 5}, {0, 0, N, 0}};
  for (const auto& c : cases) {
    Table fresh{false, false, random};
    auto tile = Lay(c.left, c.right, E, fresh);
    EXPECT_EQ(Pips(fresh.End(E)), c.left);
    EXPECT_EQ(Pips(fresh.End(W)), c.right);
    EXPECT_EQ(fresh.FacingOf(*tile), c.facing);
    EXPECT_EQ(fresh.Path(E), std::vector{tile});
    EXPECT_EQ(fresh.Path(W), std::vector{tile});
    EXPECT_EQ(fresh.SumOfAllEnds(), c.sum);
    EXPECT_EQ(fresh.EastSpinnerCounter() + fresh.WestSpinnerCounter(), 0);
  }
}

// After 3-5 the open ends are 3 at east and 5 at west. The half that matches goes inwards and the
// other becomes the new end. Turning the same tile round changes the facing but not the end: 3-1
// and 1-3 both leave 1 open at east, one facing east and the other west.
TEST_F(TableTest, LaidTileOpensItsOtherEndAndFacesByItsLeftEnd) {
  struct Case {
    int left, right;
    EDirection at;
    int newEnd;
    EDirection facing;
  } cases[] = {{3, 1, E, 1, E}, {1, 3, E, 1, W}, {5, 2, W, 2, W}, {2, 5, W, 2, E}, {3, 3, E, 3, N}, {5, 5, W, 5, N}};
  for (const auto& c : cases) {
    Table fresh{false, false, random};
    Lay(3, 5, E, fresh);
    auto tile = Lay(c.left, c.right, c.at, fresh);
    EXPECT_EQ(Pips(fresh.End(c.at)), c.newEnd) << c.left << "-" << c.right;
    EXPECT_EQ(fresh.FacingOf(*tile), c.facing) << c.left << "-" << c.right;
    EXPECT_EQ(fresh.GetLastTileFromPath(c.at), tile);
  }
}

// With 5-2 at east, the west end is still the doublet with both halves, so the sum is 2 + 10 = 12.
// A 2-2 at east then counts 4 instead of 2, which gives 14.
TEST_F(TableTest, DoubletAtAnEndCountsBothHalvesOnceTwoTilesLie) {
  Lay(5, 5);
  EXPECT_EQ(table.SumOfAllEnds(), 10);
  Lay(5, 2, E);
  EXPECT_EQ(table.SumOfAllEnds(), 12);
  Lay(2, 2, E);
  EXPECT_EQ(table.SumOfAllEnds(), 14);
}

TEST_F(TableTest, SpinnerOpeningTheRoundOpensOnceBothSidesHoldATile) {
  auto spinner = Lay(5, 5, E, fives);
  ASSERT_TRUE(fives.CanApplySpinner(*spinner, 6));
  fives.ApplySpinner(spinner);
  // Being the spinner is not enough: north stays shut even for a matching 5 until east and west
  // both hold a tile.
  EXPECT_FALSE(fives.IsSpinnerOpen());
  auto fiveZero = MakeTile(5, 0);
  EXPECT_FALSE(fives.IsMatchPossible(*fiveZero, N));
  Lay(5, 2, E, fives);
  EXPECT_FALSE(fives.IsSpinnerOpen());
  Lay(5, 1, W, fives);
  EXPECT_TRUE(fives.IsSpinnerOpen());
  // Only the 2 and the 1 count. A spinner covered on both sides scores nothing, and open but bare
  // north and south ends add nothing.
  EXPECT_EQ(fives.SumOfAllEnds(), 3);
  EXPECT_TRUE(fives.IsMatchPossible(*fiveZero, N));
  EXPECT_TRUE(fives.IsMatchPossible(*fiveZero, S));
  fives.AddTileToTable(fiveZero, N);
  EXPECT_EQ(fives.CheckInvariants(), "");
  EXPECT_EQ(fives.SumOfAllEnds(), 3);
  // This second doublet is an ordinary end and counts 10, so the ends are 2 + 1 + 0 + 10 = 13.
  Lay(5, 5, S, fives);
  EXPECT_EQ(fives.SumOfAllEnds(), 13);
  // Each path has length 2 because the spinner is counted as the first tile of all four.
  EXPECT_EQ(fives.GetPathsLenght(), (std::array{2, 2, 2, 2}));
}

// A doublet laid on an existing line already has a neighbour on one side. The east counter is 1 as
// soon as the doublet lies, before it becomes the spinner, so one more tile at west is enough to
// open north and south.
TEST_F(TableTest, LaterDoubletCountsTheLineBehindIt) {
  Lay(3, 6, E, fives);
  auto doublet = Lay(6, 6, W, fives);
  EXPECT_EQ(fives.WestSpinnerCounter(), 0);
  EXPECT_EQ(fives.EastSpinnerCounter(), 1);
  fives.ApplySpinner(doublet);
  EXPECT_FALSE(fives.IsSpinnerOpen());
  Lay(6, 1, W, fives);
  EXPECT_TRUE(fives.IsSpinnerOpen());
  EXPECT_TRUE(fives.IsMatchPossible(*MakeTile(6, 4), N));
  EXPECT_TRUE(fives.IsMatchPossible(*MakeTile(4, 6), S));
  EXPECT_EQ(fives.Spinner(), doublet);
}

// The refusals differ in cause: no tile left in hand, a spinner already chosen, a table without
// all fives, and a golden tile.
TEST_F(TableTest, OnlyAFirstDoubletWithTilesLeftInHandBecomesTheSpinner) {
  auto first = Lay(4, 4, E, fives);
  EXPECT_FALSE(fives.CanApplySpinner(*first, 0));  // the player's last tile
  EXPECT_TRUE(fives.CanApplySpinner(*first, 1));
  fives.ApplySpinner(first);
  Lay(4, 6, E, fives);
  auto second = Lay(6, 6, E, fives);
  EXPECT_FALSE(fives.CanApplySpinner(*second, 3));
  // This goes on the plain table, not on the all-fives one used above.
  Lay(2, 2, E);
  EXPECT_FALSE(table.CanApplySpinner(*table.GetLastTileFromPath(E), 3));
  auto golden = MakeGoldenTile();
  EXPECT_FALSE(Table(true, false, random).CanApplySpinner(*golden, 3));
}

TEST_F(TableTest, WithoutAllFivesNorthAndSouthNeverOpen) {
  Lay(5, 5);
  Lay(5, 1, E);
  Lay(5, 2, W);
  EXPECT_FALSE(table.IsSpinnerOpen());
  // 5-3 matches the doublet in the middle, so only the closed ends can be the reason for the
  // refusal.
  for (auto dir : {N, S, EDirection::NotSet}) EXPECT_FALSE(table.IsMatchPossible(*MakeTile(5, 3), dir));
  EXPECT_EQ(table.Spinner(), nullptr);
}

// With golden at east only the west 5 scores. The loop tries a tile for each value from 0 to 6,
// and all must fit.
TEST_F(TableTest, GoldenEndTakesAnyTileAndScoresNothing) {
  Lay(3, 5);
  auto golden = MakeGoldenTile();
  table.AddTileToTable(golden, E);
  EXPECT_EQ(table.End(E), ETiles::Golden);
  EXPECT_EQ(table.SumOfAllEnds(), 5);
  for (int pips = 0; pips <= 6; ++pips) EXPECT_TRUE(table.IsEastEndMatchPossible(*MakeTile(pips, 6 - pips)));
  Lay(4, 1, E);
  // Both halves would fit a golden end; here the 1 goes against it and the 4 stays open.
  EXPECT_EQ(Pips(table.End(E)), 4);
}

// GetMatch returns the south value for north and the north value for south, and no direction gives
// the same as north. North really ends in 4, as the last line reads from its path, so the swap
// lies in GetMatch and callers have to allow for it.
TEST_F(TableTest, GetMatchCrossesNorthAndSouth) {
  auto spinner = Lay(2, 2, E, fives);
  fives.ApplySpinner(spinner);
  Lay(2, 1, E, fives);
  Lay(2, 3, W, fives);
  Lay(2, 4, N, fives);
  Lay(2, 6, S, fives);
  EXPECT_EQ(Pips(fives.GetMatch(E)), 1);
  EXPECT_EQ(Pips(fives.GetMatch(W)), 3);
  EXPECT_EQ(Pips(fives.GetMatch(S)), 4);
  EXPECT_EQ(Pips(fives.GetMatch(N)), 6);
  EXPECT_EQ(Pips(fives.GetMatch(EDirection::NotSet)), 6);
  EXPECT_EQ(Pips(fives.GetLastTileFromPath(N)->rightEnd), 4);
}

TEST_F(TableTest, MatchPossibleAnywhere) {
  auto first = MakeTile(3, 5);
  EXPECT_TRUE(table.IsMatchPossible(first));
  table.AddTileToTable(first, E);
  // The pips of 3-5 still equal both open ends, so it is refused because that very tile is already
  // on the table.
  EXPECT_FALSE(table.IsMatchPossible(first));
  EXPECT_TRUE(table.IsMatchPossible(MakeTile(5, 6)));
  EXPECT_FALSE(table.IsMatchPossible(MakeTile(1, 6)));
  EXPECT_TRUE(table.IsMatchPossible(MakeGoldenTile()));
}

// On an empty table any suit matches. Once tiles lie, the call with a direction tests that end,
// the call without one tests the ends together, and an unset direction matches nothing. Golden
// fails here although it may be placed at such an end.
TEST_F(TableTest, PlainSuitTestsIgnoreGolden) {
  auto tile = MakeTile(3, 6);
  EXPECT_TRUE(table.CheckIfLeftIsMatchingSuit(*tile, N));
  Lay(3, 5);
  EXPECT_TRUE(table.CheckIfLeftIsMatchingSuit(*tile, E));
  EXPECT_FALSE(table.CheckIfRightIsMatchingSuit(*tile, E));
  EXPECT_FALSE(table.CheckIfLeftIsMatchingSuit(*tile, EDirection::NotSet));
  EXPECT_TRUE(table.CheckIfLeftIsMatchingSuit(*tile));
  EXPECT_FALSE(table.CheckIfRightIsMatchingSuit(*tile));
  EXPECT_FALSE(table.CheckIfLeftIsMatchingSuit(*MakeGoldenTile(), E));
}

// The flag picks the half to test: true takes the left 5, false the right 2. The spinner appears
// once for each end it stands for, and north and south are listed although the west side is still
// bare.
TEST_F(TableTest, MatchingTilesListsTheEndsAValueFits) {
  auto spinner = Lay(5, 5, E, fives);
  fives.ApplySpinner(spinner);
  auto east = Lay(5, 2, E, fives);
  auto matching = fives.GetMatchingTiles(*MakeTile(5, 2), true);
  EXPECT_EQ(matching.GetMatchingTiles(), (std::vector{spinner, spinner, spinner}));  // west, north, south
  EXPECT_EQ(fives.GetMatchingTiles(*MakeTile(5, 2), false).GetMatchingTiles(), std::vector{east});
  EXPECT_TRUE(fives.GetMatchingTiles(*MakeTile(6, 6), true).GetMatchingTiles().empty());
}

// The open ends are 5 at x = 100 and 1 at x = 300. 1-5 fits both, so distance decides, and at x =
// 200 the tie goes to east. A tile that fits one end goes there however far away it is, and 6-6,
// which fits none, falls back to east.
TEST_F(TableTest, ClosestMatchPicksTheNearestFittingEnd) {
  auto first = Lay(3, 5);
  auto east = Lay(3, 1, E);
  board.positions[first.get()] = {100, 500};
  board.positions[east.get()] = {300, 500};
  struct Case {
    int left, right;
    glm::vec2 at;
    EDirection expected;
  } cases[] = {{1, 5, {110, 500}, W}, {1, 5, {290, 500}, E}, {1, 5, {200, 500}, E},
               {6, 6, {110, 500}, E}, {5, 6, {290, 500}, W}, {1, 1, {110, 500}, E}};
  for (const auto& c : cases) {
    auto tile = MakeTile(c.left, c.right);
    board.positions[tile.get()] = c.at;
    EXPECT_EQ(table.FindClosestMatch(*tile), c.expected) << c.left << "-" << c.right << " at " << c.at.x;
  }
}

// North and south share the spinner's position, so distance cannot separate them. The tile's y
// does: 700 against the spinner's 800 gives south, and 900 gives north.
TEST_F(TableTest, ClosestMatchAtABareSpinnerGoesSouthOnlyFromAbove) {
  auto spinner = Lay(4, 4, E, fives);
  fives.ApplySpinner(spinner);
  auto east = Lay(4, 1, E, fives);
  auto west = Lay(4, 2, W, fives);
  board.positions[spinner.get()] = {500, 800};
  board.positions[east.get()] = {900, 800};
  board.positions[west.get()] = {100, 800};
  auto tile = MakeTile(4, 6);
  board.positions[tile.get()] = {500, 700};
  EXPECT_EQ(fives.FindClosestMatch(*tile), S);
  board.positions[tile.get()] = {500, 900};
  EXPECT_EQ(fives.FindClosestMatch(*tile), N);
  // With no direction given, the table picks the closest end itself, using the last position set
  // above.
  fives.AddTileToTable(tile, EDirection::NotSet);
  EXPECT_EQ(fives.GetLastTileFromPath(N), tile);
}

// Laying 5-0 at either side leaves a 0 there and the doublet's 10 at the other, so both previews
// show 10 and nothing is marked. 5-1 gives 11, which is not a multiple of five, so the tile is
// marked. Both of its ends fail, yet the set holds it once.
TEST_F(TableTest, PreviewScoresEachFittingEnd) {
  Lay(5, 5, E, fives);
  auto previews = fives.CalculatePoints(*MakeTile(5, 0));
  ASSERT_EQ(previews.size(), 2u);
  EXPECT_EQ(previews[0].Direction, E);
  EXPECT_EQ(previews[1].Direction, W);
  EXPECT_EQ(previews[0].Points, 10);
  EXPECT_EQ(previews[1].Points, 10);
  EXPECT_TRUE(board.notScoring.empty());
  auto offFive = fives.CalculatePoints(*MakeTile(5, 1));
  ASSERT_EQ(offFive.size(), 2u);
  EXPECT_EQ(offFive[0].Points, 11);
  EXPECT_EQ(board.notScoring.size(), 1u);
  EXPECT_TRUE(fives.CalculatePoints(*MakeTile(1, 2)).empty());
}

// Before the tile is laid the ends are 6 at east and 3 at west. For example, 6-6 at east gives 12
// + 3 = 15, and 4-4 at north gives 6 + 3 + 8 = 17. The preview has to be taken first, as the
// placement changes the ends it is based on.
TEST_F(TableTest, PreviewMatchesTheScoreAfterLaying) {
  struct Case {
    int left, right;
    EDirection at;
  } cases[] = {{6, 1, E}, {1, 6, E}, {6, 6, E}, {3, 2, W}, {2, 3, W},
               {3, 3, W}, {4, 0, N}, {0, 4, S}, {4, 4, N}, {4, 1, S}};
  for (const auto& c : cases) {
    Table fresh{true, false, random};
    auto spinner = Lay(4, 4, E, fresh);
    fresh.ApplySpinner(spinner);
    Lay(4, 6, E, fresh);
    Lay(4, 3, W, fresh);
    auto tile = MakeTile(c.left, c.right);
    auto previews = fresh.CalculatePoints(*tile);
    auto preview = std::ranges::find(previews, c.at, &AllFivesPoints::Direction);
    // Stops the test when the end has no preview, because the iterator is followed below.
    ASSERT_NE(preview, previews.end());
    fresh.AddTileToTable(tile, c.at);
    EXPECT_EQ(preview->Points, fresh.SumOfAllEnds()) << c.left << "-" << c.right;
  }
}

// An empty table would take the golden tile, yet there is nothing to preview, and the placement
// falls back to east.
TEST_F(TableTest, GoldenTileOnAnEmptyTableHasNoPreviewAndGoesEast) {
  EXPECT_TRUE(fives.CalculatePoints(*MakeGoldenTile()).empty());
  EXPECT_EQ(fives.FindClosestMatch(*MakeGoldenTile()), E);
}

// The end that returns is the one the removed tile had covered: taking off 1-6 brings back the 1.
// A golden end must come back as golden, and not as the pips that were laid against it.
TEST_F(TableTest, RemovingAnEndTileRestoresTheEndItCovered) {
  Lay(3, 5);
  Lay(3, 1, E);
  auto six = Lay(1, 6, E);
  ASSERT_TRUE(table.RemoveTile(six));
  EXPECT_EQ(Pips(table.End(E)), 1);
  auto golden = MakeGoldenTile();
  table.AddTileToTable(golden, E);
  auto onGolden = Lay(4, 2, E);
  ASSERT_TRUE(table.RemoveTile(onGolden));
  EXPECT_EQ(table.End(E), ETiles::Golden);
  ASSERT_TRUE(table.RemoveTile(golden));
  EXPECT_EQ(Pips(table.End(E)), 1);
  EXPECT_EQ(table.CheckInvariants(), "");
  EXPECT_EQ(table.TilesOnTableCount(), 2);
}

// West consists of the first tile alone, so removing it would leave that arm empty. The next tile
// on the east arm, 3-1, becomes the new first tile and joins both paths: its 3 opens west, while
// east keeps the 2 of the last tile.
TEST_F(TableTest, RemovingTheFirstTilePromotesTheNextOfTheLongerArm) {
  auto first = Lay(3, 5);
  auto east = Lay(3, 1, E);
  Lay(1, 2, E);
  ASSERT_TRUE(table.RemoveTile(first));  // the last tile of the west arm
  EXPECT_EQ(table.CheckInvariants(), "");
  EXPECT_EQ(table.Path(W), std::vector{east});
  EXPECT_EQ(table.Path(E).front(), east);
  EXPECT_EQ(Pips(table.End(W)), 3);
  EXPECT_EQ(Pips(table.End(E)), 2);
  EXPECT_TRUE(table.IsWestEndMatchPossible(*MakeTile(3, 6)));
}

TEST_F(TableTest, RemovingTheOnlyTileEmptiesTheTable) {
  auto only = Lay(2, 4);
  ASSERT_TRUE(table.RemoveTile(only));
  EXPECT_EQ(table.CheckInvariants(), "");
  EXPECT_EQ(table.TilesOnTableCount(), 0);
  EXPECT_EQ(table.End(E), ETiles::NotSet);
  EXPECT_EQ(table.End(W), ETiles::NotSet);
}

// A removable tile has to be the last of an arm and must not be the spinner. The spinner is still
// the end of bare north and south, so it needs its own exclusion.
TEST_F(TableTest, OnlyEndTilesOtherThanTheSpinnerComeOff) {
  auto spinner = Lay(6, 6, E, fives);
  fives.ApplySpinner(spinner);
  auto middle = Lay(6, 1, E, fives);
  auto east = Lay(1, 1, E, fives);
  auto west = Lay(6, 2, W, fives);
  fives.UseRemoveTilePowerup();
  EXPECT_TRUE(fives.IsWaitingForTileRemove());
  EXPECT_EQ(board.removableTiles, (std::set<const TileValue*>{east.get(), west.get()}));
  EXPECT_FALSE(fives.RemoveTile(middle));
  EXPECT_FALSE(fives.RemoveTile(spinner));
  // It has the pips of the removable east tile but was never laid, so it is refused.
  EXPECT_FALSE(fives.RemoveTile(MakeTile(1, 1)));
  EXPECT_EQ(fives.TilesOnTableCount(), 4);
  auto north = Lay(6, 3, N, fives);
  fives.CancelRemoveTilePowerup();
  EXPECT_TRUE(board.removableTiles.empty());
  // The marks were cleared by the cancel, and starting again works them out anew, now with the
  // north tile among them.
  fives.UseRemoveTilePowerup();
  EXPECT_TRUE(board.removableTiles.contains(north.get()));
  fives.SetTileToRemove(north);
  ASSERT_TRUE(fives.RemoveTile(fives.TileToRemove()));
  // Finishing the powerup clears the chosen tile, the waiting state and the marks together.
  fives.RemoveTilePowerupUsed();
  EXPECT_EQ(fives.TileToRemove(), nullptr);
  EXPECT_FALSE(fives.IsWaitingForTileRemove());
  EXPECT_TRUE(board.removableTiles.empty());
  // North goes back to the spinner's 6 and stays open, since east and west still hold tiles.
  EXPECT_EQ(Pips(fives.End(N)), 6);
  EXPECT_TRUE(fives.IsSpinnerOpen());
  EXPECT_EQ(fives.CheckInvariants(), "");
}

// A second 3-3 would fit this end, so the refusal concerns the tile itself. The call leaves the
// table as it was.
TEST_F(TableTest, PlacingATileTwiceIsRefused) {
  auto tile = Lay(3, 3);
  table.AddTileToTable(tile, E);
  EXPECT_EQ(table.TilesOnTableCount(), 1);
  EXPECT_EQ(table.CheckInvariants(), "");
}

// Seeded random rounds with every kind of move keep the line of play consistent.
TEST(TablePlayTest, RandomRoundsKeepTheInvariants) {
  engine::Random random{11};
  for (int round = 0; round < 300; ++round) {
    // The settings repeat every 2, 3 and 5 rounds, so each combination of all fives, dynamic board
    // and golden tile comes up once in 30 rounds and ten times in all.
    bool allFives = round % 2 == 0;
    Table table{allFives, round % 3 == 0, random};
    Deck deck{random};
    auto hand = deck.DrawTilesFromDeck(14);
    if (round % 5 == 0) hand.push_back(MakeGoldenTile());
    for (int turn = 0; turn < 40 && !hand.empty(); ++turn) {
      // With more than two tiles on the table at least one end is not the spinner, so there is
      // something to remove. The chance is drawn only then, which is part of the repeatable random
      // sequence.
      if (table.TilesOnTableCount() > 2 && random.Chance(0.15f)) {
        // This is a copy, so filtering it leaves the table's own list alone. A removed tile does
        // not return to the hand.
        auto removable = table.TilesOnTable();
        std::erase_if(removable, [&](const TileRef& t) { return !table.IsRemovable(*t); });
        ASSERT_FALSE(removable.empty());
        ASSERT_TRUE(table.RemoveTile(removable[random.Range(0, static_cast<int>(removable.size()))]));
      } else {
        std::vector<std::pair<TileRef, EDirection>> moves;
        for (const auto& tile : hand) {
          for (auto dir : {N, E, S, W}) {
            // The first tile may be sent to any of the four directions, so the invariants must
            // also hold when it is laid at north or south.
            if (table.TilesOnTableCount() == 0 || table.IsMatchPossible(*tile, dir)) moves.emplace_back(tile, dir);
          }
        }
        if (moves.empty()) break;
        // Copies the tile out of the list, which keeps it valid after it is erased from the hand
        // below.
        auto [tile, dir] = moves[random.Range(0, static_cast<int>(moves.size()))];
        table.AddTileToTable(tile, dir);
        std::erase(hand, tile);
        if (table.CanApplySpinner(*tile, static_cast<int>(hand.size()))) table.ApplySpinner(tile);
      }
      // Checked after each turn, so a failure names the move that broke the line and not just the
      // round.
      ASSERT_EQ(table.CheckInvariants(), "") << "round " << round << " turn " << turn;
      ASSERT_GE(table.SumOfAllEnds(), 0);
    }
  }
}

}  // namespace
}  // namespace rules
