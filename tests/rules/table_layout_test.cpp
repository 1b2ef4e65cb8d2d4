/*
 * Checks the layout of a domino table: where each tile lands, how arms turn, when a tile collides,
 * when arms are laid out again, and which ends glow. The small tests place chosen tiles through
 * Lay, which also runs the table's own invariant check, and compare exact coordinates. The play
 * tests push whole seeded rounds through PlayRound and then judge the result with a separate
 * rectangle test, so the layout is not measured by its own collision rule. A table reports each
 * re-laid tile to the board it was given, and the tests read that count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "rules/deck.hpp"
#include "rules/table.hpp"

namespace rules {
namespace {

constexpr auto N = EDirection::North, E = EDirection::East, S = EDirection::South, W = EDirection::West;

// The table is handed a pointer to this board, so each test declares the board before the table
// and it outlives it.
class CountingBoard : public TableBoard {
 public:
  void TileRelaid(const TileValue&, const TilePositionOnTable&, int) override { ++relaid; }
  int relaid = 0;
};

// Returns the very tile that was laid, because positions are looked up by that tile and not by its
// pips. A broken invariant is reported here without ending the test.
TileRef Lay(Table& table, int left, int right, EDirection dir) {
  auto tile = MakeTile(left, right);
  table.AddTileToTable(tile, dir);
  EXPECT_EQ(table.CheckInvariants(), "");
  return tile;
}

// Drops z, so comparisons made through this helper say nothing about height.
glm::vec2 At(const Table& table, const TileRef& tile) { return glm::vec2{table.GetTilePosition(*tile).Position}; }

// Positions follow from a tile being 4 long and 2 wide, with east running towards negative x.
// After 2-4 at the centre, 2-1 lands 2 + 2 = 4 away at x = -4. A doublet lies across the line and
// reaches only 1, so 6-6 followed by 6-1 gives 1 + 2 = 3, hence x = -3.
TEST(TableLayoutTest, FirstTilesAndDoublets) {
  struct Case {
    int firstLeft, firstRight;
    EDirection end;
    int left, right;
    glm::vec2 position;
    EDir moveDir;
  } cases[] = {
      {2, 4, E, 2, 1, {-4, 0}, EDir::Left}, {2, 4, W, 4, 3, {4, 0}, EDir::Right}, {6, 6, E, 6, 1, {-3, 0}, EDir::Left},
      {6, 6, W, 6, 2, {3, 0}, EDir::Right}, {2, 4, E, 2, 2, {-3, 0}, EDir::Left},
  };
  for (const auto& c : cases) {
    // Each case gets a new table, so the second tile is always the direct neighbour of the one at
    // the centre.
    engine::Random random{7};
    Table table{false, false, random};
    auto first = Lay(table, c.firstLeft, c.firstRight, E);
    const auto& start = table.GetTilePosition(*first);
    EXPECT_EQ(start.Position, glm::vec3(0, 0, -0.5f));
    EXPECT_EQ(start.MoveDir, EDir::None);
    EXPECT_EQ(start.Direction, table.FacingOf(*first));
    auto tile = Lay(table, c.left, c.right, c.end);
    const auto& entry = table.GetTilePosition(*tile);
    EXPECT_EQ(glm::vec2{entry.Position}, c.position) << c.left << "-" << c.right;
    EXPECT_EQ(entry.Position.z, -0.5f);
    EXPECT_EQ(entry.MoveDir, c.moveDir);
    EXPECT_EQ(entry.Direction, table.FacingOf(*tile)) << "a straight run keeps the placement facing";
  }
}

// The result is the step from one tile's centre to the next. An upright 1-2 ends at y = 2; turning
// right, 3-4 lies flat across that end at (1, 3), covering x from -1 to 3 and y from 2 to 4. The
// doublet 3-3 stays in line with the column instead, so its step is 2 + 2 = 4 straight up.
TEST(TableLayoutTest, TurnsLayTheTileBesideTheOuterHalfAndTurnItsFacing) {
  EXPECT_EQ(TableHelper::GetNextPosition(*MakeTile(1, 2), *MakeTile(3, 4), EDir::Top, EDir::Right), glm::vec3(1, 3, 0));
  EXPECT_EQ(TableHelper::GetNextPosition(*MakeTile(1, 2), *MakeTile(3, 3), EDir::Top, EDir::Right), glm::vec3(0, 4, 0));
  EXPECT_EQ(TableHelper::GetNextPosition(*MakeTile(1, 1), *MakeTile(1, 2), EDir::Left, EDir::Left),
            glm::vec3(-3, 0, 0));
  // A tile laid upward on the east arm turns a quarter back, so a horizontal tile stands upright.
  EXPECT_EQ(TableHelper::GetMoveDir(E, EDir::Top), 3);
  EXPECT_EQ(TableHelper::GetMoveDir(W, EDir::Bottom), 3);
  EXPECT_EQ(TableHelper::GetMoveDir(N, EDir::Bottom), 2);
}

TEST(TableLayoutTest, TheSpinnerSendsNorthDownAndSouthUp) {
  engine::Random random{5};
  Table table{true, false, random};
  auto spinner = Lay(table, 6, 6, E);
  // Laying a doublet does not make it the spinner; that takes this separate call. East and west
  // are then filled first, because north and south open only when both sides hold a tile.
  table.ApplySpinner(spinner);
  Lay(table, 6, 1, E);
  Lay(table, 6, 2, W);
  auto north = Lay(table, 6, 3, N);
  auto south = Lay(table, 6, 4, S);
  // The spinner stands upright and reaches 2, and so does the tile below it, which gives 2 + 2 =
  // 4.
  EXPECT_EQ(At(table, north), glm::vec2(0, -4));
  EXPECT_EQ(table.GetTilePosition(*north).MoveDir, EDir::Bottom);
  EXPECT_EQ(At(table, south), glm::vec2(0, 4));
  EXPECT_EQ(table.GetTilePosition(*south).MoveDir, EDir::Top);
}

TEST(TableLayoutTest, TheEastRunIsOneLongerAfterTheSpinner) {
  struct Case {
    bool applySpinner;
    int counterAfter;
  } cases[] = {{true, 3}, {false, 2}};
  for (const auto& c : cases) {
    engine::Random random{5};
    Table table{true, false, random};
    Lay(table, 6, 3, E);
    auto doublet = Lay(table, 6, 6, E);
    if (c.applySpinner) table.ApplySpinner(doublet);
    // The counter is set after the doublet and the spinner call, so the next tile is the only
    // placement that can change it. A normal placement takes 3 down to 2; the first one after the
    // spinner leaves it at 3.
    table.Helper().SetTurnCounter(E, 3);
    auto next = Lay(table, 6, 2, E);
    EXPECT_EQ(table.Helper().TurnCounter(E), c.counterAfter);
    // The spinner changes the counter but not the spacing: the doublet sits at -3 in both cases
    // and the next tile 3 further on.
    EXPECT_EQ(At(table, next), glm::vec2(-6, 0));
  }
}

// A straight line 2-4 in the middle, one tile east and three west, with no turns.
class CollisionTest : public ::testing::Test {
 protected:
  // The counters are raised before anything is laid, so neither arm turns and the tiles lie at x =
  // -4, 0 and 4.
  void SetUp() override {
    table.Helper().SetTurnCounter(E, 10);
    table.Helper().SetTurnCounter(W, 10);
    Lay(table, 2, 4, E);
    Lay(table, 2, 1, E);
    Lay(table, 4, 3, W);
  }
  // Builds a candidate that differs only in its centre; height, facing and direction of travel
  // stay the same in each case.
  TilePositionOnTable Entry(float x, float y) { return {{x, y, -0.5f}, W, EDir::Right}; }

  engine::Random random{9};
  CountingBoard board;
  Table table{false, false, random, &board};
};

// A hit needs a centre closer than 4.8 to the candidate's centre, and exactly 4.8 is clear. The
// east tile is at x = -4, so -8.79 is 4.79 away and hits, while -8.8 does not. The tile at the
// centre belongs to both arms and is reported as east, as the case at (0, -4.79) shows.
TEST_F(CollisionTest, NeedsFourTilesAndMeasuresFromTheCentre) {
  EXPECT_FALSE(table.CheckForCollision(Entry(4, 0), nullptr)) << "three tiles are never in the way";
  Lay(table, 3, 5, W);
  // The cases below are measured from x = 8, so the test stops here if the fourth tile lies
  // elsewhere.
  ASSERT_EQ(rules::At(table, table.GetLastTileFromPath(W)), glm::vec2(8, 0));
  struct Case {
    glm::vec2 at;
    bool hit;
    EDirection arm;
  } cases[] = {{{8, 4.8f}, false, W},  {{8, 4.79f}, true, W},  {{0, -4.79f}, true, E},
               {{-4, 4.8f}, false, E}, {{-8.79f, 0}, true, E}, {{-8.8f, 0}, false, E}};
  for (const auto& c : cases) {
    auto hit = table.CheckForCollision(Entry(c.at.x, c.at.y), nullptr);
    ASSERT_EQ(hit.has_value(), c.hit) << c.at.x << ", " << c.at.y;
    if (hit) {
      EXPECT_EQ(hit->moveDirection, c.arm);
      EXPECT_EQ(hit->path, table.Path(c.arm));
    }
  }
  EXPECT_FALSE(table.CheckForCollision(Entry(8, 4.79f), table.GetLastTileFromPath(W).get()))
      << "the tile laid against is never in the way";
}

// Lays a round of two hands of seven, each seat playing a random fitting tile at a random fitting
// end and drawing while it cannot, until a hand is empty or both are blocked.
void PlayRound(Table& table, Deck& deck, engine::Random& random) {
  // Braced initialisers run from left to right, so seat 0 gets the first seven tiles of the deck
  // and the deal repeats for a given seed.
  std::array hands{deck.DrawTilesFromDeck(7), deck.DrawTilesFromDeck(7)};
  int seat = 0, blocked = 0;
  // Counts passes in a row. A placed tile sets it back to zero, so 2 means that neither seat could
  // move on the same table.
  while (blocked < 2) {
    auto& hand = hands[seat];
    std::vector<TileRef> playable;
    std::ranges::copy_if(hand, std::back_inserter(playable),
                         [&](const TileRef& t) { return table.IsMatchPossible(t); });
    // A draw leaves the seat unchanged, so the same player tries again with the new tile until one
    // fits or the deck is empty.
    if (playable.empty() && deck.TilesInDeckCount() > 0) {
      hand.push_back(deck.DrawTileFromDeck());
      continue;
    }
    // The turn passes before the tile is laid, but hand is a reference bound earlier and still
    // means the player who is moving.
    seat ^= 1;
    if (playable.empty()) {
      ++blocked;
      continue;
    }
    blocked = 0;
    // The size is passed as the upper bound, so this relies on Range returning a value below it.
    TileRef tile = playable[random.Range(0, static_cast<int>(playable.size()))];
    std::vector<EDirection> ends;
    for (EDirection dir : {E, W, N, S}) {
      // On an empty table only east is offered. Later each end is tested by itself, and a playable
      // tile fits at least one of them, so the list has an entry to pick.
      if (table.TilesOnTableCount() == 0 ? dir == E : table.IsMatchPossible(*tile, dir)) ends.push_back(dir);
    }
    table.AddTileToTable(tile, ends[random.Range(0, static_cast<int>(ends.size()))]);
    // The tile must leave the hand before the spinner question, which depends on how many tiles
    // the player still holds.
    std::erase(hand, tile);
    if (table.CanApplySpinner(*tile, static_cast<int>(hand.size()))) {
      table.ApplySpinner(tile);
      table.CorrectSpinnerPosIfNeeded();
    }
    if (hand.empty()) return;
  }
}

// Two tiles overlap when their rectangles, 4 by 2 along their facing, share more than an edge.
bool Overlap(const TilePositionOnTable& a, const TilePositionOnTable& b) {
  // Half sizes of the tile: 2 by 1 when it faces east or west, 1 by 2 when it faces north or
  // south.
  auto half = [](EDirection facing) {
    bool along = facing == E || facing == W;
    return glm::vec2{along ? 2.0f : 1.0f, along ? 1.0f : 2.0f};
  };
  // The 0.01 lets touching edges pass. Two flat tiles at x = 0 and x = -4 are 4 apart with a reach
  // of 3.99, so they do not overlap.
  glm::vec2 reach = half(a.Direction) + half(b.Direction) - glm::vec2{0.01f};
  glm::vec2 apart = glm::abs(glm::vec2{a.Position} - glm::vec2{b.Position});
  return apart.x < reach.x && apart.y < reach.y;
}

int OverlappingPairs(const Table& table) {
  int pairs = 0;
  const auto& tiles = table.TilesOnTable();
  for (size_t i = 0; i < tiles.size(); ++i) {
    // Starting at i + 1 counts each pair once and never compares a tile with itself.
    for (size_t j = i + 1; j < tiles.size(); ++j) {
      pairs += Overlap(table.GetTilePosition(*tiles[i]), table.GetTilePosition(*tiles[j])) ? 1 : 0;
    }
  }
  return pairs;
}

TEST(TableLayoutPlayTest, RelaidRoundsLeaveNoTwoTilesOverlapping) {
  engine::Random random{2024};
  int relaidRounds = 0;
  for (int round = 0; round < 300; ++round) {
    // A new board for each round makes the count below one of rounds with a re-layout, not of
    // re-laid tiles.
    CountingBoard board;
    Table table{true, false, random, &board};
    Deck deck{random};
    PlayRound(table, deck, random);
    ASSERT_EQ(table.CheckInvariants(), "") << "round " << round;
    relaidRounds += board.relaid > 0 ? 1 : 0;
    // Rounds in which a collision outlasted all tries are left out, since a tile may then still
    // lie in another's way.
    if (table.UnresolvedCollisions() == 0) EXPECT_EQ(OverlappingPairs(table), 0) << "round " << round;
    std::vector<TileRef> laidOut;
    // The positions are walked in the container's own order, so it has to keep the order of
    // insertion for this comparison to hold.
    for (const auto& [tile, entry] : table.TilePositions()) laidOut.push_back(tile);
    EXPECT_EQ(laidOut, table.TilesOnTable()) << "the layout keeps the order of placement";
  }
  // Without this check the test could pass on rounds that never needed a re-layout.
  EXPECT_GT(relaidRounds, 0) << "the rounds should exercise the re-layout";
}

// Either flag is enough to turn re-laying on. With both off not one tile may be re-laid in 100
// rounds, while the other two cases need at least one.
TEST(TableLayoutPlayTest, OnlyAllFivesOrTheSwitchReLaysArms) {
  struct Case {
    bool allFives, dynamicBoard, relays;
  } cases[] = {{false, false, false}, {false, true, true}, {true, false, true}};
  for (const auto& c : cases) {
    engine::Random random{77};
    int relaid = 0;
    for (int round = 0; round < 100; ++round) {
      CountingBoard board;
      Table table{c.allFives, c.dynamicBoard, random, &board};
      Deck deck{random};
      PlayRound(table, deck, random);
      relaid += board.relaid;
    }
    EXPECT_EQ(relaid > 0, c.relays) << c.allFives << c.dynamicBoard;
  }
}

// How often a placed tile still collides once every try is spent; printed for the record.
TEST(TableLayoutPlayTest, CollisionsLeftAfterEveryTryAreRare) {
  engine::Random random{1000};
  int placed = 0, unresolved = 0, overlapping = 0;
  for (int round = 0; round < 1000; ++round) {
    Table table{true, false, random};
    Deck deck{random};
    PlayRound(table, deck, random);
    placed += table.TilesOnTableCount();
    unresolved += table.UnresolvedCollisions();
    // Counts rounds, however many pairs overlap in one, whereas placed and unresolved count tiles.
    overlapping += OverlappingPairs(table) > 0 ? 1 : 0;
  }
  std::printf("1000 rounds: %d tiles placed, %d still colliding after %d tries, %d rounds with overlapping tiles\n",
              placed, unresolved, Table::kCollisionTries, overlapping);
  // Multiplying avoids integer division: with 20000 tiles placed, at most 199 may be left
  // colliding.
  EXPECT_LT(unresolved * 100, placed) << "under 1 in 100 placed tiles";
}

// All three conditions must hold: a try index of zero or below, a distance of no more than about
// 0.01 and an angle under 11. Each failing case breaks just one of them.
TEST(TableLayoutTest, RelaidTileKeepsItsRotationOnlyWhenAlreadyInPlace) {
  struct Case {
    int tryIndex;
    float distance, angle;
    bool keeps;
  } cases[] = {
      {0, 0.005f, 10.9f, true}, {-1, 0.01f, 0, true}, {1, 0, 0, false}, {0, 0.02f, 0, false}, {0, 0, 11.0f, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(TableHelper::KeepsRotationWhenRelaid(c.tryIndex, c.distance, c.angle), c.keeps)
        << c.tryIndex << " " << c.distance << " " << c.angle;
  }
}

TEST(TableGlowTest, TheClosestFittingEndIsGreenAndTheOthersGoOff) {
  engine::Random random{4};
  Table table{false, false, random};
  Lay(table, 2, 4, E);
  auto east = Lay(table, 2, 1, E);
  auto west = Lay(table, 4, 3, W);
  // 1-3 fits both open ends, the 1 at east and the 3 at west, so one end has to win and the other
  // has to be switched off.
  auto dragged = MakeTile(1, 3);
  EXPECT_EQ(table.GlowMatchingTilesEnd(*dragged), (std::vector{east, west}));
  using Glows = std::vector<std::pair<TileRef, bool>>;
  auto glows = [&](EDirection closest) {
    Glows out;
    for (const auto& glow : table.ClosestMatchGlows(*dragged, closest)) out.emplace_back(glow.tile, glow.green);
    return out;
  };
  EXPECT_EQ(glows(E), (Glows{{east, true}, {west, false}}));
  EXPECT_EQ(glows(W), (Glows{{east, false}, {west, true}}));
  EXPECT_TRUE(table.ClosestMatchGlows(*MakeTile(5, 6), E).empty()) << "a tile that fits nowhere lights nothing";
}

// While north and south are bare, the spinner is the end tile of both. One tile then stands for
// two ends, and switching off the losing end would also darken the winner, so it is listed once
// and stays green.
TEST(TableGlowTest, TheSpinnerAloneAtNorthAndSouthIsLeftAlight) {
  engine::Random random{4};
  Table table{true, false, random};
  auto spinner = Lay(table, 5, 5, E);
  table.ApplySpinner(spinner);
  Lay(table, 5, 1, E);
  Lay(table, 5, 2, W);
  auto dragged = MakeTile(5, 0);
  EXPECT_EQ(table.GlowMatchingTilesEnd(*dragged), std::vector{spinner});
  auto northGlows = table.ClosestMatchGlows(*dragged, N);
  ASSERT_EQ(northGlows.size(), 1u);
  EXPECT_EQ(northGlows[0].tile, spinner);
  EXPECT_TRUE(northGlows[0].green) << "south must not switch the spinner off again";
  // The closest end does not take this tile, so nothing changes and the spinner keeps its light.
  EXPECT_TRUE(table.ClosestMatchGlows(*dragged, E).empty());
  auto north = Lay(table, 5, 6, N);
  // With 5-6 at north the two ends are different tiles: the 6 of this tile fits north and its 5
  // fits the spinner at south. Now the loser can be switched off, and it comes first in the list.
  auto glows = table.ClosestMatchGlows(*MakeTile(6, 5), S);
  ASSERT_EQ(glows.size(), 2u);
  EXPECT_EQ(glows[0].tile, north);
  EXPECT_FALSE(glows[0].green);
  EXPECT_EQ(glows[1].tile, spinner);
  EXPECT_TRUE(glows[1].green);
}

}  // namespace
}  // namespace rules
