/*
 * Checks when repeated round losses or boneyard draws meet the dynamic difficulty condition, and
 * what can hold it back. The fixture puts the settings, the current round, the switch and the
 * counters in one registry and hands them to a single helper. Tests feed that helper draws and
 * round results, then change a variable and ask again, so its answers must follow the current
 * values.
 */
#include <gtest/gtest.h>

#include "opponents/dynamic_difficulty.hpp"

namespace opponents {
namespace {

foundation::StoredVariable::Identity Key(const char* key) { return {.name = key, .key = key}; }

class DynamicDifficultyTest : public ::testing::Test {
 protected:
  // Members are built from top to bottom, so the dispatcher must come before the registry, the
  // registry before the variables registered in it, and the helper last.
  engine::Dispatcher dispatcher;
  foundation::VariableRegistry registry{dispatcher};
  foundation::RecordVariable<foundation::DynamicDifficultySettings> settings{registry,
                                                                             Key("dynamic_difficulty"),
                                                                             {.unlock_round = 5,
                                                                              .boneyard_pulls = 4,
                                                                              .lookback_games = 3,
                                                                              .opponent_boneyard_luckiness = 0.75f,
                                                                              .draw_seed = {"1-1"},
                                                                              .allfives_seed = {"2-7"},
                                                                              .block_seed = {"3-9", "3-10"}}};
  // Equal to unlock_round, so the round gate is open unless a test lowers it.
  foundation::IntVariable currentRound{registry, Key("current_round"), 5};
  foundation::BoolVariable enabled{registry, Key("dynamic_difficulty_enabled"), true};
  DynamicDifficultyVariables counters{registry};
  DynamicDifficultyHelper helper{settings, currentRound, counters, enabled};

  void Draws(int count) {
    for (int i = 0; i < count; ++i) helper.BoneyardUsed();
  }
  // As the round summary reports a round.
  void Round(bool won) {
    // A win is recorded first and then ends the losing run. ResetRounds leaves the stored results
    // alone: a final win still shows up in roundsResults.
    if (won) {
      helper.RoundWon();
      helper.ResetRounds();
    } else {
      helper.RoundLost();
    }
  }
};

TEST_F(DynamicDifficultyTest, ThreeRoundsLostInARowMeetTheCondition) {
  Round(false);
  Round(false);
  // The win splits four losses into two runs of two, so the condition stays unmet until the next
  // loss makes three in a row.
  Round(true);
  Round(false);
  Round(false);
  EXPECT_FALSE(helper.IsDynamicDifficultyConditionMet());
  Round(false);
  EXPECT_TRUE(helper.IsRoundsLostConditionMet());
  EXPECT_TRUE(helper.IsDynamicDifficultyConditionMet());
  EXPECT_EQ(helper.RoundsLostInRow(), 3);
  helper.ResetAll();
  EXPECT_FALSE(helper.IsDynamicDifficultyConditionMet());
}

TEST_F(DynamicDifficultyTest, FourDrawsMeetTheConditionUntilReset) {
  // The limit is inclusive: three pulls are too few and the fourth meets it, with no round lost.
  Draws(3);
  EXPECT_FALSE(helper.IsDynamicDifficultyConditionMet());
  Draws(1);
  EXPECT_TRUE(helper.IsBoneyardConditionMet());
  EXPECT_TRUE(helper.IsDynamicDifficultyConditionMet());
  helper.ResetBoneyardPulls();
  EXPECT_FALSE(helper.IsDynamicDifficultyConditionMet());
}

TEST_F(DynamicDifficultyTest, TheSwitchAndTheUnlockRoundGateEverything) {
  // Ten draws and four losses exceed both limits, so only a gate can explain a false answer. The
  // counters survive a closed gate, as the last check needs no new draws.
  Draws(10);
  for (int i = 0; i < 4; ++i) Round(false);
  enabled.SetValue(false);
  EXPECT_FALSE(helper.IsDynamicDifficultyConditionMet());
  enabled.SetValue(true);
  currentRound.SetValue(4);
  EXPECT_FALSE(helper.IsDynamicDifficultyConditionMet());
  currentRound.SetValue(5);
  EXPECT_TRUE(helper.IsDynamicDifficultyConditionMet());
}

TEST_F(DynamicDifficultyTest, ResultsKeepTheLastLookBackRounds) {
  for (bool won : {true, false, false, true}) Round(won);
  // Oldest first, 0 for a loss and 1 for a win. The four results 1, 0, 0, 1 lose their oldest
  // entry to fit three.
  EXPECT_EQ(counters.roundsResults.Value(), (std::vector<int>{0, 0, 1}));
  EXPECT_EQ(helper.GetRoundsLookBack(), "lose,lose,won");
  // A list that grew under a longer look-back loses one entry per result.
  settings.SetValue({.lookback_games = 1});
  Round(false);
  // The new loss makes 0, 0, 1, 0 and one entry leaves the front, so three remain although the
  // look-back is now 1.
  EXPECT_EQ(counters.roundsResults.Value(), (std::vector<int>{0, 1, 0}));
  DynamicDifficultyVariables fresh(registry);
  DynamicDifficultyHelper empty(settings, currentRound, fresh, enabled);
  EXPECT_EQ(empty.GetRoundsLookBack(), "");
}

TEST_F(DynamicDifficultyTest, SeedsAndLuckByMode) {
  EXPECT_EQ(helper.GetSeeds(rules::EMode::Draw), std::vector<std::string>{"1-1"});
  EXPECT_EQ(helper.GetSeeds(rules::EMode::AllFives), std::vector<std::string>{"2-7"});
  // The block list is the one with two seeds, which shows that the whole list comes back.
  EXPECT_EQ(helper.GetSeeds(rules::EMode::Block).size(), 2u);
  EXPECT_FLOAT_EQ(helper.GetOpponentBoneyardLuckiness(), 0.75f);
}

}  // namespace
}  // namespace opponents
