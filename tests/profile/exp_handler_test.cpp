/*
 * Turns experience totals into levels and bar progress over small tables of spans, and follows a
 * level-up to its popup. A test sets the table first and then the total, since SetTotal
 * recalculates against the table in place at that moment. The highest level reached is stored and
 * carries over from one total to the next.
 */
#include "profile_fixture.hpp"

namespace profile {
namespace {

class ExpHandlerTest : public testing::ProfileTest {
 protected:
  // The three levels of 100, 200 and 300 without rewards.
  void UseTable(std::vector<int> spans) {
    Config().expConfigs.clear();
    for (size_t i = 0; i < spans.size(); ++i) Config().expConfigs.push_back({static_cast<int>(i) + 1, spans[i], {}});
  }
  void SetTotal(int total) {
    stored.expTotal.SetValue(total);
    exp.CalculateCurrentExpLevel();
  }
};

TEST_F(ExpHandlerTest, LevelAndProgressFollowTheTableAndRunOnPastIt) {
  UseTable({100, 200, 300});
  struct Case {
    int total, level, levelExp, nextLevelExp;
  };
  // Inside the table a boundary already counts as the next level; past it, as a full bar.
  for (auto c : std::vector<Case>{{0, 1, 0, 100},
                                  {100, 2, 0, 200},
                                  {599, 3, 299, 300},
                                  {600, 3, 300, 300},
                                  {601, 4, 1, 300},
                                  {900, 4, 300, 300},
                                  {901, 5, 1, 300}}) {
    // The stored level never falls, so it goes back to 1 to keep a row from inheriting the level
    // of the row before.
    stored.achievedLevel.SetValue(1);
    SetTotal(c.total);
    EXPECT_EQ(exp.PlayerLevel(), c.level) << c.total;
    EXPECT_EQ(exp.LevelExp(), c.levelExp) << c.total;
    EXPECT_EQ(exp.NextLevelExp(), c.nextLevelExp) << c.total;
  }
  // The last row left the stored level at 5, yet the bar follows the total: 40 of the first
  // level's 100.
  SetTotal(40);
  EXPECT_FLOAT_EQ(exp.ProgressBarFill(), 0.4f);
}

TEST_F(ExpHandlerTest, TotalForALevelGrowsByTheLastSpanPastTheTable) {
  UseTable({100, 200, 300});
  // A level's total is what completes it: 100 + 200 + 300 = 600 for level 3, then another 300 for
  // each level beyond.
  for (auto [level, total] : std::vector<std::pair<int, int>>{{0, 0}, {1, 100}, {3, 600}, {4, 900}, {5, 1200}}) {
    EXPECT_EQ(exp.TotalXpForLevel(level), total) << level;
  }
}

TEST_F(ExpHandlerTest, TheStoredLevelNeverFalls) {
  UseTable({100, 200, 300});
  SetTotal(650);
  SetTotal(10);
  EXPECT_EQ(exp.PlayerLevel(), 4);
}

TEST_F(ExpHandlerTest, AnEmptyTableOrALevelWithNoSpanFillsNothing) {
  UseTable({});
  SetTotal(500);
  EXPECT_EQ(exp.PlayerLevel(), 1);
  EXPECT_FLOAT_EQ(exp.ProgressBarFill(), 0);
  UseTable({0});
  // A span of 0 would make the fill 0 / 0, so it has to be answered without dividing.
  SetTotal(0);
  EXPECT_FLOAT_EQ(exp.ProgressBarFill(), 0);
}

TEST_F(ExpHandlerTest, AddingExperienceStampsTheTimeAndTheLevelUpOpensItsPopup) {
  int raised = 0;
  auto subscription = exp.OnLevelUp.Subscribe([&] { ++raised; });
  exp.AddExp(120, "debug");
  EXPECT_EQ(exp.PlayerLevel(), 2);
  EXPECT_EQ(platform::FromCalendar(exp.LastGainedXp()), 1'800'000'000);
  exp.ShowLevelUpPopup();
  EXPECT_TRUE(exp.IsLevelUpActive());
  // Checked after both the gain and the popup, so the two together raise the event once.
  EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace profile
