// The bot's move, its placement, its boneyard draws with their luck, its thinking show, and that a
// superseded turn lays and draws nothing more.
#include <gtest/gtest.h>

#include "engine/engine_fixture.hpp"
#include "fixtures.hpp"
#include "opponents/bot_player.hpp"
#include "opponents/difficulty_controller.hpp"
#include "opponents/self_play.hpp"

namespace opponents {
namespace {

using rules::EDirection;
using testing::Ends;
using testing::HandOf;
using testing::Lay;
constexpr auto E = EDirection::East;
constexpr auto W = EDirection::West;

// Separate from the engine's generator, so that laying out a table takes no numbers from the one
// the bot and the difficulty use.
engine::Random layoutRandom;

// Keeps the result of a bot's task and marks its end. The flag stays false if the awaited task
// throws, so a set flag also proves a normal end. Both pointers must outlive the returned task.
engine::Task<> Store(engine::Task<rules::TileRef> task, rules::TileRef* out, bool* done) {
  *out = co_await task;
  *done = true;
}

// The members depend on their order: tiles wraps table, and the two controllers read
// difficultyData, so each is built after what it uses.
class BotPlayerTest : public engine::testing::EngineTest {
 protected:
  BotPlayer bot{2, nullptr, engine.GetRandom()};
  rules::Table table{false, false, layoutRandom};
  TableOnlyTiles tiles{table};
  foundation::GameData difficultyData;
  // A plain-move chance of 0: every move follows the rules.
  DifficultyController rules{difficultyData, {0.0f}, engine.GetRandom()};
  // A plain-move chance of 1: no move follows the rules.
  DifficultyController plain{difficultyData, {1.0f}, engine.GetRandom()};
  // The member named rules does not hide the namespace here, because a name before :: is looked up
  // among namespaces and types and not among variables.
  rules::TileRef result;
  bool done = false;
};

// The first number of the laid tile is its East end and the second its West end. For 3-1 and the
// tile 1-2, the 1 joins at West and leaves 3 + 2 = 5.
TEST(BotPlacementTest, TheSumDecidesTheEndAndTiesGoToTheFirstDirection) {
  struct Case {
    std::pair<int, int> first;
    std::pair<int, int> tile;
    EDirection expected;
  } cases[] = {
      {{5, 0}, {0, 5}, W},                   // East would leave 0; West leaves 10
      {{3, 1}, {1, 2}, W},                   // 3 + 2
      {{3, 1}, {3, 2}, EDirection::NotSet},  // 2 + 1 is no multiple of five
      {{5, 5}, {5, 5}, E},                   // 10 at both ends: East comes first
  };
  for (const auto& c : cases) {
    rules::Table table{false, false, layoutRandom};
    Lay(table, {{c.first.first, c.first.second, EDirection::NotSet}});
    auto tile = rules::MakeTile(c.tile.first, c.tile.second);
    EXPECT_EQ(BotPlayer::CheckBestTilePlacement(*tile, table), c.expected) << Ends(tile);
  }
  // With nothing on the table there is no end to choose, even though 0-5 itself adds up to five.
  rules::Table empty{true, false, layoutRandom};
  EXPECT_EQ(BotPlayer::CheckBestTilePlacement(*rules::MakeTile(0, 5), empty), EDirection::NotSet);
}

TEST_F(BotPlayerTest, MakeMoveWaitsThenLaysItsTileAndTakesItFromTheHand) {
  // The rules play the head of the chain 6-3, 6-6, 6-2; a plain move takes the first tile that fits.
  auto hand = HandOf({{1, 4}, {6, 3}, {6, 6}, {6, 2}});
  for (auto* difficulty : {&rules, &plain}) {
    rules::Table fresh{false, false, layoutRandom};
    Lay(fresh, {{3, 1, EDirection::NotSet}});
    TableOnlyTiles board{fresh};
    // A new seat and table for each controller, since a move takes its tile out of the hand and
    // changes the open ends.
    BotPlayer seat{2, nullptr, engine.GetRandom()};
    seat.AddTilesToHand(hand);
    done = false;
    auto run = Store(seat.MakeMove(rules::EMode::Draw, &board, difficulty, {}), &result, &done);
    Frames(8);
    EXPECT_FALSE(done) << "the move waits 150 ms";
    RunFor(0.1);
    ASSERT_TRUE(done);
    const auto& expected = difficulty == &rules ? hand[1] : hand[0];
    EXPECT_EQ(result, expected);
    EXPECT_EQ(fresh.TilesOnTableCount(), 2);
    EXPECT_FALSE(Contains(seat.Tiles(), expected));
    EXPECT_EQ(seat.Tiles().size(), 3u);
  }
}

TEST_F(BotPlayerTest, ASupersededOrLeftTurnLaysNothing) {
  Lay(table, {{3, 1, EDirection::NotSet}});
  bot.AddTilesToHand(HandOf({{1, 4}}));
  bool current = true;
  auto run = Store(bot.MakeMove(rules::EMode::Draw, &tiles, &rules, {}, [&] { return current; }), &result, &done);
  // The turn is current when the move starts and is replaced during its wait. The callback reads
  // the variable by reference, so the move sees the change when it wakes.
  current = false;
  RunFor(0.3);
  ASSERT_TRUE(done);
  EXPECT_EQ(result, nullptr);

  engine::CancellationSource source;
  done = false;
  auto left = Store(bot.MakeMove(rules::EMode::Draw, &tiles, &rules, source.Token()), &result, &done);
  // A cancelled token ends the move with a null tile and not with an exception: done would
  // otherwise stay false.
  source.Cancel();
  RunFor(0.3);
  ASSERT_TRUE(done);
  EXPECT_EQ(result, nullptr);
  EXPECT_EQ(table.TilesOnTableCount(), 1);
  EXPECT_EQ(bot.Tiles().size(), 1u);
}

TEST_F(BotPlayerTest, UnluckyDrawsTakeFiveMissesThenATileThatFits) {
  Lay(table, {{6, 6, EDirection::NotSet}});
  rules::Deck deck{engine.GetRandom()};
  // The deck starts with 0-0 … 0-6: the 0-6 is the only one that fits.
  while (deck.GetTiles().size() > 7) deck.RemoveTileFromDeck(deck.GetTiles().back());
  // Declared before the task that writes to it through the pointer, so that it is destroyed after
  // the task.
  int counted = 0;
  auto run = Store(bot.DrawFromBoneyard(&counted, &tiles, &deck, &rules, {}), &result, &done);
  RunFor(10);
  ASSERT_TRUE(done);
  // The five misses and the fitting 0-6 are all counted and all end up in the hand, so one of the
  // seven tiles is left.
  EXPECT_EQ(counted, 6);
  ASSERT_EQ(bot.Tiles().size(), 6u);
  EXPECT_EQ(Ends(bot.Tiles().back()), "0-6");
  EXPECT_EQ(result, bot.Tiles().back());
  EXPECT_EQ(deck.TilesInDeckCount(), 1);
}

TEST_F(BotPlayerTest, AnEmptyBoneyardIsNeitherDrawnNorCountedAndAnEndedTurnDrawsNoMore) {
  Lay(table, {{6, 6, EDirection::NotSet}});
  rules::Deck deck{engine.GetRandom()};
  deck.Clear();
  int counted = 0;
  auto empty = Store(bot.DrawFromBoneyard(&counted, &tiles, &deck, &rules, {}), &result, &done);
  // Holds without a single frame: an empty boneyard ends the task before its first wait.
  ASSERT_TRUE(done);
  EXPECT_EQ(result, nullptr);
  EXPECT_EQ(counted, 0);

  // Refilled and cut to 0-0 … 0-5, none of which fits 6-6, so a turn that went on would keep
  // drawing and counting.
  deck.InitDeck();
  while (deck.GetTiles().size() > 6) deck.RemoveTileFromDeck(deck.GetTiles().back());
  done = false;
  // The turn ends during the first draw.
  auto ended =
      Store(bot.DrawFromBoneyard(&counted, &tiles, &deck, &rules, {}, [&] { return counted == 0; }), &result, &done);
  RunFor(10);
  ASSERT_TRUE(done);
  EXPECT_EQ(result, nullptr);
  // The count turns the callback false, so the draw under way still puts its tile into the hand,
  // but no second one follows.
  EXPECT_EQ(counted, 1);
  EXPECT_EQ(bot.Tiles().size(), 1u);
}

// Three tiles are fewer than the five misses, so the deck runs out first. All three stay in the
// hand and are counted, although the result is null.
TEST_F(BotPlayerTest, ABoneyardWithoutAFittingTileRunsOutWithNoTile) {
  Lay(table, {{6, 6, EDirection::NotSet}});
  rules::Deck deck{engine.GetRandom()};
  while (deck.GetTiles().size() > 3) deck.RemoveTileFromDeck(deck.GetTiles().back());
  int counted = 0;
  auto run = Store(bot.DrawFromBoneyard(&counted, &tiles, &deck, &rules, {}), &result, &done);
  RunFor(10);
  ASSERT_TRUE(done);
  EXPECT_EQ(result, nullptr);
  EXPECT_EQ(counted, 3);
  EXPECT_EQ(deck.TilesInDeckCount(), 0);
}

TEST_F(BotPlayerTest, ThinkingShakesOnlyTilesBeforeTheLastAndNeverWithOneTile) {
  testing::FakeHandView view;
  bot.SetHand(&view);
  bot.AddTilesToHand(HandOf({{1, 2}}));
  auto alone = bot.SimulateMove(&tiles, {});
  // A single tile is also the last one, which leaves nothing to shake, so the show ends at once.
  EXPECT_TRUE(alone.Done());
  bot.AddTilesToHand(HandOf({{3, 4}}));
  for (int turn = 0; turn < 40; ++turn) {
    auto show = bot.SimulateMove(&tiles, {});
    RunFor(1.2);
    ASSERT_TRUE(show.Done());
  }
  // Whether a turn shakes a tile is random, so the bounds are wide around the expected 20 of 40.
  EXPECT_GT(view.shaken.size(), 5u);
  EXPECT_LT(view.shaken.size(), 35u) << "about half of the turns show nothing";
  // With two tiles in the hand, the first is the one candidate.
  for (const auto* tile : view.shaken) EXPECT_EQ(tile, bot.Tiles()[0].get());
}

// The total of 37 carries over, while the points of the round and the hand start empty. The cast
// proves that the copy is a bot and not a plain player.
TEST_F(BotPlayerTest, TheCloneIsABotWithTheTotalAndNothingElse) {
  bot.AddPoints(37);
  bot.AddTilesToHand(HandOf({{1, 2}}));
  auto clone = bot.CreateOpponentClone();
  ASSERT_NE(dynamic_cast<BotPlayer*>(clone.get()), nullptr);
  EXPECT_TRUE(clone->IsBotPlayer());
  EXPECT_EQ(clone->Points(), 37);
  EXPECT_EQ(clone->RoundPoints(), 0);
  EXPECT_TRUE(clone->Tiles().empty());
}

}  // namespace
}  // namespace opponents
