/*
 * Drives the experience cheats against a small table of three levels and watches their effect on
 * the profile and the shown state. The fixture replaces the configured levels, enters the home
 * state and counts level-up events in popups. The tests set stored values directly, call a cheat,
 * then compare the level, the total and the count.
 */
#include <gtest/gtest.h>

#include "debug/cheats/experience_cheats.hpp"
#include "profile/profile_fixture.hpp"

namespace debug {
namespace {

class ExperienceCheatsTest : public profile::testing::ProfileTest {
 protected:
  ExperienceCheatsTest() {
    Config().expConfigs.clear();
    for (int span : {100, 200, 300}) {
      // The level number is taken from the size before the push, so the rows become levels 1, 2
      // and 3.
      Config().expConfigs.push_back({static_cast<int>(Config().expConfigs.size()) + 1, span, {}});
    }
    home.Activate();
    shown = exp.OnLevelUp.Subscribe([this] { ++popups; });
  }

  ExperienceCheats cheats{exp, ui};
  engine::Subscription shown;
  int popups = 0;
};

TEST_F(ExperienceCheatsTest, InstantLevelUpLandsOnTheNextLevelInsideAndPastTheTable) {
  struct Case {
    int total, levelAfter, totalAfter;
  };
  // 40 into level 1; the table's end, which is still level 3; and 20 into level 5, past the table.
  for (auto c : std::vector<Case>{{40, 2, 100}, {600, 4, 601}, {920, 6, 1201}, {0, 2, 100}}) {
    // The achieved level is put back to 1, as the case before has raised it.
    stored.achievedLevel.SetValue(1);
    stored.expTotal.SetValue(c.total);  // the level is not computed yet
    popups = 0;
    cheats.InstantLevelUp();
    // Past the table the last span of 300 repeats: level 4 starts at 601, level 5 at 901 and level
    // 6 at 1201.
    EXPECT_EQ(exp.PlayerLevel(), c.levelAfter) << c.total;
    EXPECT_EQ(exp.TotalXP(), c.totalAfter) << c.total;
    EXPECT_EQ(popups, 1) << c.total;
    EXPECT_EQ(ui.CurrentState(), &levelUp);
    // The cheat left the level-up state showing, so the next case has to start from home again.
    home.Activate();
  }
}

TEST_F(ExperienceCheatsTest, TypedExperienceShowsTheLevelUpOnlyWhenTheLevelChangesAndBadTextChangesNothing) {
  stored.expTotal.SetValue(10);
  exp.CalculateCurrentExpLevel();
  cheats.AddExpFromText("20");
  EXPECT_EQ(exp.TotalXP(), 30);
  EXPECT_EQ(popups, 0);
  // The first three are not whole numbers and the fourth does not fit an int. The last two do
  // parse, but 30 - 31 is below zero and 30 + 2147483647 overflows.
  for (const char* bad : {"", "abc", "12x", "99999999999", "-31", "2147483647"}) {
    cheats.AddExpFromText(bad);
    EXPECT_EQ(exp.TotalXP(), 30) << bad;
  }
  // 30 + 70 is exactly the first span of 100, which already counts as level 2.
  cheats.AddExpFromText("70");
  EXPECT_EQ(exp.PlayerLevel(), 2);
  EXPECT_EQ(popups, 1);
  EXPECT_EQ(ParseInteger("-5"), -5);
}

}  // namespace
}  // namespace debug
