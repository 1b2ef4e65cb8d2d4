#include <gtest/gtest.h>

#include "match/states/round_end_state.hpp"
#include "match_fixture.hpp"

namespace match {
namespace {

using Hand = std::vector<std::pair<int, int>>;

class RoundControlTest : public testing::MatchTest {
 protected:
  void Lay(int left, int right) { gameplay->OnTileClicked(InHand(Human(), left, right), false); }
  bool RunUntilSummary(int limit = 1200) {
    for (int i = 0; i < limit && summary.shown.empty(); ++i) Frames(1);
    return !summary.shown.empty();
  }
};

class BlockedBoardTest : public RoundControlTest, public ::testing::WithParamInterface<EMode> {};

// After the first tile neither side can move: Block ends the round there, Draw sends the bot to the
// boneyard instead.
TEST_P(BlockedBoardTest, OnlyBlockEndsTheRoundWhileTheBoneyardHasTiles) {
  EMode mode = GetParam();
  SeedDeal({{6, 6}, {1, 2}}, {{0, 3}}, true);
  StartMatch(mode);
  Lay(6, 6);
  bool ended = false;
  for (int frame = 0; frame < 240 && !ended; ++frame) {
    Frames(1);
    ended = gameplay->Is<RoundEndState>();
  }
  EXPECT_EQ(ended, mode == EMode::Block);
  EXPECT_EQ(messages.Shown("opponent_boneyard"), mode == EMode::Draw);
  if (ended) {
    RunFor(1);
    EXPECT_TRUE(messages.Shown("board_blocked"));
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, BlockedBoardTest, ::testing::Values(EMode::Block, EMode::Draw),
                         [](const auto& info) { return info.param == EMode::Block ? "Block" : "Draw"; });

TEST_F(RoundControlTest, AllFivesEndsTheMatchWhenATileReachesTheTarget) {
  allFivesTargets.SetValue({10});
  SeedDeal({{5, 5}, {1, 2}}, {{0, 3}, {4, 6}}, true);
  StartMatch(EMode::AllFives);
  Lay(5, 5);
  ASSERT_TRUE(RunUntil<RoundEndState>());
  EXPECT_TRUE(messages.Shown("score_reached"));
  ASSERT_TRUE(RunUntilSummary());
  EXPECT_TRUE(summary.shown.back().won);
  EXPECT_EQ(summary.shown.back().type, SummaryData::ESummary::MatchEnd);
  // The target won the round: the pips left in the hands score nothing on top.
  EXPECT_EQ(Human().Points(), 10);
  EXPECT_EQ(Bot().Points(), 0);
}

struct ScoringCase {
  const char* name;
  EMode mode;
  Hand human;
  Hand bot;
  bool humanStarts;
  bool dominoBonus;
  int humanPoints;
  int botPoints;
  friend void PrintTo(const ScoringCase& c, std::ostream* os) { *os << c.name; }
};

class RoundScoringTest : public RoundControlTest, public ::testing::WithParamInterface<ScoringCase> {};

TEST_P(RoundScoringTest, TheWinnerTakesTheLargerHandOfPips) {
  const auto& c = GetParam();
  dominoScore.SetValue(c.dominoBonus);
  SeedDeal(c.human, c.bot, c.humanStarts);
  StartMatch(c.mode);
  if (c.humanStarts) Lay(6, 6);
  ASSERT_TRUE(RunUntilSummary());
  EXPECT_EQ(Human().Points(), c.humanPoints);
  EXPECT_EQ(Bot().Points(), c.botPoints);
  EXPECT_EQ(summary.shown.back().won, c.humanPoints > 0);
  EXPECT_EQ(summary.shown.back().type, SummaryData::ESummary::RoundEnd);
  EXPECT_EQ(profile.roundsWon, c.humanPoints > 0 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rounds, RoundScoringTest,
    ::testing::Values(
        // Each side scores the other's pips, with ten more for going out when the bonus is on.
        ScoringCase{"HumanDominoWithBonus", EMode::Draw, {{6, 6}}, {{1, 2}, {3, 4}}, true, true, 20, 0},
        ScoringCase{"HumanDominoWithoutBonus", EMode::Draw, {{6, 6}}, {{1, 2}, {3, 4}}, true, false, 10, 0},
        ScoringCase{"BotDominoWithBonus", EMode::Draw, {{1, 2}, {3, 4}}, {{6, 6}}, false, true, 0, 20},
        // Blocked: the lighter hand wins the heavier hand's pips; equal pips go to the human.
        ScoringCase{"BlockedTieGoesToTheHuman", EMode::Block, {{6, 6}, {1, 2}}, {{0, 3}}, true, true, 3, 0},
        ScoringCase{"BlockedLighterBotWins", EMode::Block, {{6, 6}, {4, 5}}, {{0, 1}}, true, true, 0, 9}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace match
