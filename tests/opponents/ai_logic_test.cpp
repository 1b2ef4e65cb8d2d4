/*
 * Checks how the bot chooses a tile: first the whole decision through GetTileForNextMove, rule by
 * rule, then the searches that feed it, for frequent suits, chains and scores. Each case builds
 * its own table and hand, and the chosen tile is compared together with the text that explains the
 * choice. Those texts come through the log sink, which the fixture installs for the length of a
 * test. Listening is a static switch of AILogic, so the last two tests turn it off to see what a
 * subscriber hears and what remains without one.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "fixtures.hpp"
#include "opponents/ai_logic.hpp"

namespace opponents {
namespace {

// The tables here lay tiles out with it; the tests never look at the layout.
engine::Random layoutRandom;

using namespace opponents::testing;
// Passed as the direction wherever a test does not name the end at which a tile is laid.
constexpr auto Any = rules::EDirection::NotSet;

// Keeps the lines of the move-choice channels while a test runs.
class AILogicTest : public ::testing::Test {
 protected:
  // Lowers the threshold to Debug before listening, and sorts the lines by channel: the
  // explanations go to texts, the short "AI" lines to console.
  void SetUp() override {
    engine::log::SetThreshold(engine::Severity::Debug);
    engine::log::SetSink([this](engine::Severity, std::string_view channel, std::string_view message) {
      if (channel == AILogic::kDebugChannel) texts.emplace_back(message);
      if (channel == "AI") console.emplace_back(message);
    });
    AILogic::SetDebugListening(true);
  }
  // The sink holds a pointer to this fixture and the settings are global, so they must be put back
  // before the fixture is destroyed; otherwise a later log line would reach a dead object.
  void TearDown() override {
    AILogic::SetDebugListening(false);
    engine::log::SetSink(nullptr);
    engine::log::SetThreshold(engine::Severity::Info);
  }

  std::vector<std::string> texts, console;
};

// One decision: the tiles laid on the table, the hand, and the expected tile and explanation. The
// tile is written as its two ends in the order it was made, so 4-3 and 3-4 differ.
struct Case {
  const char* name;
  rules::EMode mode;
  std::vector<std::pair<int, int>> table;
  std::vector<std::pair<int, int>> hand;
  std::string tile;
  std::string text;
};

// Each hand is built so that the rules before the expected one find nothing, which makes the row
// fail if the order of the rules changes.
TEST_F(AILogicTest, EachRuleDecidesInItsTurn) {
  using enum rules::EMode;
  // The All Fives rows depend on the sum of the open ends. On 4-1, the tile 1-6 leaves 4 + 6 = 10
  // and scores at once. With 3-3 and 1-3 no first move scores, since 1-3 leaves 4 + 3 = 7, but 3-3
  // after it leaves 4 + 6 = 10, so the chain rule plays 1-3. On 5-1, the 5-5 leaves 10 + 1 = 11,
  // no multiple of five, so it is played as a double and not for its score.
  const Case cases[] = {
      {"longest chain",
       Draw,
       {{1, 2}},
       {{0, 0}, {2, 5}, {5, 6}},
       "2-5",
       "Rule 1: Play longest chain\nPlaying first in chain 2-5"},
      {"a lone tile is no chain",
       Draw,
       {{3, 6}},
       {{3, 3}, {1, 5}},
       "3-3",
       "Rule 2: Play a double\nPlaying highest double 3-3"},
      {"diverse tiles", Block, {{0, 1}}, {{6, 6}, {0, 3}, {0, 5}}, "0-5", "Rule 3: Keeping diverse tiles\nPlaying 0-5"},
      {"a lower double never stands in",
       Draw,
       {{2, 4}},
       {{6, 6}, {2, 2}},
       "2-2",
       "Rule 4: Play highest matching tile 2-2"},
      {"opening with 5-5",
       AllFives,
       {},
       {{4, 6}, {5, 5}},
       "5-5",
       "Rule 1: High score placement\nPlaying rank 10 (5-5)"},
      {"opening with rank 10", AllFives, {}, {{2, 3}, {4, 6}}, "4-6", "Rule 1: High score placement\nPlaying rank 10"},
      {"opening with rank 5", AllFives, {}, {{6, 6}, {1, 4}}, "1-4", "Rule 1: High score placement\nPlaying rank 5"},
      {"no opening tile",
       AllFives,
       {},
       {{1, 1}, {6, 6}, {2, 6}},
       "6-6",
       "Rule 2: Play a double\nPlaying highest double 6-6"},
      {"scoring tile",
       AllFives,
       {{4, 1}},
       {{2, 2}, {1, 6}},
       "1-6",
       "Rule 1: High score placement or subsequent score \nPlaying 1-6 target score:10"},
      {"5-5 first of the doubles",
       AllFives,
       {{5, 1}},
       {{6, 6}, {5, 5}, {1, 1}},
       "5-5",
       "Rule 2: Play a double\nPlaying 5-5"},
      {"scoring chain",
       AllFives,
       {{4, 1}},
       {{3, 3}, {1, 3}},
       "1-3",
       "Rule 3: Play high scoring tiles\nPlaying scoring tile or first in chain 1-3 target score:10"},
      {"longest chain in All Fives",
       AllFives,
       {{4, 1}},
       {{1, 2}, {2, 3}},
       "1-2",
       "Rule 4: Play longest chain\nPlaying first in chain 1-2"},
      {"highest matching tile in All Fives",
       AllFives,
       {{4, 1}},
       {{1, 2}, {4, 3}, {0, 0}},
       "4-3",
       "Rule 5: Play highest matching tile 4-3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    rules::Table table(c.mode == AllFives, false, layoutRandom);
    for (auto [left, right] : c.table) table.AddTileToTable(rules::MakeTile(left, right), Any);
    std::vector<rules::TileRef> hand;
    for (auto [left, right] : c.hand) hand.push_back(rules::MakeTile(left, right));
    // Emptied for each row, so that the comparison below also proves that a decision gives exactly
    // one text.
    texts.clear();
    auto tile = AILogic::GetTileForNextMove(c.mode, hand, table);
    EXPECT_EQ(Ends(tile), c.tile);
    EXPECT_TRUE(Contains(hand, tile));
    EXPECT_EQ(texts, std::vector<std::string>{c.text});
  }
}

// Neither 5-5 nor 2-6 touches the open ends 0 and 1. The null tile is the whole answer: no rule
// announces itself.
TEST_F(AILogicTest, NothingFitsGivesNoTile) {
  for (rules::EMode mode : {rules::EMode::Draw, rules::EMode::AllFives}) {
    rules::Table table(mode == rules::EMode::AllFives, false, layoutRandom);
    Lay(table, {{0, 1, Any}});
    EXPECT_EQ(AILogic::GetTileForNextMove(mode, HandOf({{5, 5}, {2, 6}}), table), nullptr);
    EXPECT_TRUE(AILogic::GetLongestAvailableChain(HandOf({{5, 5}}), table).empty());
  }
  EXPECT_TRUE(texts.empty());
}

// In the first row three of the four tiles hold a 3, and 3-5 wins over 3-1 and over the double. A
// hand of doubles alone gives no tile, just like an empty one. In the last row 6-2 and 2-6 are
// equal, and the first in the hand is taken.
TEST_F(AILogicTest, DiverseTilesPreferTheMostCommonSuitThenTheLowest) {
  const std::pair<std::vector<std::pair<int, int>>, std::string> cases[] = {
      {{{3, 3}, {3, 1}, {3, 5}, {2, 4}}, "3-5"}, {{{4, 4}, {1, 2}}, "1-2"}, {{{4, 4}}, "none"}, {{}, "none"},
      {{{6, 2}, {2, 2}, {2, 6}}, "6-2"},
  };
  for (const auto& [ends, expected] : cases) {
    std::vector<rules::TileRef> hand;
    for (auto [left, right] : ends) hand.push_back(rules::MakeTile(left, right));
    EXPECT_EQ(Ends(AILogic::GetFrequentTile(hand)), expected);
  }
}

// The chains 0-2, 2-3 and 1-4, 4-5 both have two tiles, one from each open end. The later one
// wins, so the move is its head, 1-4, and reordering the hand can change the bot's choice.
TEST_F(AILogicTest, LongestChainTiesGoToTheLaterChain) {
  rules::Table table(false, false, layoutRandom);
  Lay(table, {{0, 1, Any}});
  auto hand = HandOf({{0, 2}, {2, 3}, {1, 4}, {4, 5}});
  const auto chain = AILogic::GetLongestAvailableChain(hand, table);
  EXPECT_EQ(chain, (std::vector{hand[2], hand[3]}));
  EXPECT_EQ(AILogic::GetTileForNextMove(rules::EMode::Draw, hand, table), hand[2]);
}

// The result is a record of the search, not one playable line: the depth falls back where a second
// branch begins. A tile already held is not added again, although 3-1 could lead back to 1-2.
TEST_F(AILogicTest, ChainsHoldEachTileOnceAndFollowTheSearchOrder) {
  rules::Table table(false, false, layoutRandom);
  auto hand = HandOf({{1, 2}, {2, 3}, {3, 1}, {2, 2}});
  const auto chain = AILogic::CreateMovesChain(hand[0], hand, table, true);
  ASSERT_EQ(chain.size(), 4u);
  std::vector<std::string> order;
  for (const auto& element : chain) order.push_back(Ends(element.tile) + "@" + std::to_string(element.depth));
  // 2-3 extends 1-2 and 3-1 extends 2-3; then 2-2 extends 1-2 too, and its search goes on from position 1.
  EXPECT_EQ(order, (std::vector<std::string>{"1-2@0", "2-3@1", "3-1@2", "2-2@1"}));
  EXPECT_EQ(chain[0].score, 3);  // empty table: the rank
  EXPECT_EQ(chain[3].score, 4);  // a double's open end counts twice
  EXPECT_EQ(AILogic::CreateDataChains(hand, hand, table).size(), 8u);
}

TEST_F(AILogicTest, ScoringSearchKeepsTheLastSuccessAndLaysOnlyPlayableTiles) {
  rules::Table table(true, false, layoutRandom);
  Lay(table, {{5, 0, Any}});
  int score = -1;
  auto hand = HandOf({{5, 5}, {0, 0}});
  // Both doubles score on 5-0: 5-5 leaves 10 + 0 = 10 and 0-0 leaves 5 + 0 = 5. The later success
  // replaces the earlier one even though it is worth less.
  EXPECT_EQ(AILogic::GetScoringTile(hand, table, score), hand[1]);
  EXPECT_EQ(score, 5);

  rules::Table other(true, false, layoutRandom);
  Lay(other, {{4, 1, Any}});
  auto chainHand = HandOf({{3, 3}, {1, 3}});
  EXPECT_EQ(AILogic::GetScoringTile(chainHand, other, score), nullptr);
  // The chain comes back in playing order, not hand order: 3-3 fits neither 4 nor 1 until 1-3 is
  // down.
  EXPECT_EQ(AILogic::GetHighestScoringChain(chainHand, other, score), (std::vector{chainHand[1], chainHand[0]}));
  EXPECT_EQ(score, 10);

  rules::Table empty(true, false, layoutRandom);
  EXPECT_EQ(AILogic::GetScoringTile(hand, empty, score), nullptr);
  // The score still held 10 from the search above, so the 0 shows that a search without a result
  // resets it.
  EXPECT_EQ(score, 0);
}

TEST_F(AILogicTest, AnOverlayHearsEachDecisionOnItsOwn) {
  AILogic::SetDebugListening(false);
  std::vector<std::string> heard;
  {
    // Subscribing is enough to have the texts built, with the switch off. The subscription ends
    // with this block, after which nobody is listening.
    auto subscription = AILogic::AIDebug().Subscribe([&](const std::string& text) { heard.push_back(text); });
    rules::Table table(false, false, layoutRandom);
    Lay(table, {{1, 2, Any}});
    (void)AILogic::GetTileForNextMove(rules::EMode::Draw, HandOf({{2, 5}, {5, 6}}), table);
  }
  EXPECT_EQ(heard, std::vector<std::string>{"Rule 1: Play longest chain\nPlaying first in chain 2-5"});
  EXPECT_TRUE(texts.empty());
  EXPECT_FALSE(AILogic::DebugListening());
}

// The explanation costs work to build and depends on a listener; the line naming the rule is
// logged either way.
TEST_F(AILogicTest, WithoutAListenerNoTextIsBuiltButTheConsoleLinesStay) {
  AILogic::SetDebugListening(false);
  rules::Table table(false, false, layoutRandom);
  Lay(table, {{1, 2, Any}});
  EXPECT_EQ(Ends(AILogic::GetTileForNextMove(rules::EMode::Draw, HandOf({{2, 5}, {5, 6}}), table)), "2-5");
  EXPECT_TRUE(texts.empty());
  EXPECT_EQ(console, std::vector<std::string>{"Rule 1 applied"});
}

}  // namespace
}  // namespace opponents
