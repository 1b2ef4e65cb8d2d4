// The calendar's month model, the month arrows, the search for the day to select, and the monthly
// gift goals and bars.
#include <gtest/gtest.h>

#include "events/daily_challenge/daily_challenge_fixture.hpp"

namespace events {
namespace {

using testing::DailyChallengeTest;

TEST(MonthCalendar, PutsTheFirstDayInItsWeekdayColumnMondayFirst) {
  struct Case {
    CalendarDay today;
    int column;
    int days;
  };
  // November 2026 starts on a Sunday, February 2027 on a Monday, January 2027 on a Friday.
  for (const Case& c : {Case{{2026, 11, 15}, 6, 30}, Case{{2027, 2, 10}, 0, 28}, Case{{2027, 1, 4}, 4, 31},
                        Case{{2028, 2, 29}, 1, 29}}) {
    MonthCalendar calendar(c.today);
    EXPECT_EQ(calendar.FirstDayIndex(), c.column) << c.today.Key();
    EXPECT_EQ(calendar.daysInMonth, c.days) << c.today.Key();
    EXPECT_EQ(calendar.lastDay.day, c.days);
  }
}

TEST(MonthCalendar, ArrowsStopThreeMonthsBackAndAtTheCurrentMonth) {
  MonthCalendar calendar({2027, 1, 31});
  int changes = 0;
  auto subscription = calendar.onOffsetChanged.Subscribe([&] { ++changes; });
  EXPECT_FALSE(calendar.MoveShownMonth(1));
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(calendar.MoveShownMonth(-1));
  EXPECT_FALSE(calendar.MoveShownMonth(-1));
  EXPECT_EQ(calendar.offsetMonths, -3);
  EXPECT_EQ(calendar.firstDay, (CalendarDay{2026, 10, 1}));
  EXPECT_EQ(changes, 3);
  calendar.MoveShownMonth(2);
  // A 31st moved into November keeps to its month.
  EXPECT_EQ(calendar.currentSetDate, (CalendarDay{2026, 12, 31}));
  calendar.ResetOffset();
  EXPECT_EQ(calendar.firstDay, (CalendarDay{2027, 1, 1}));
  EXPECT_TRUE(calendar.ShowsCurrentMonth());
}

TEST_F(DailyChallengeTest, SelectionIsTheLatestDayUpToTodayNotComplete) {
  MonthCalendar calendar(Jan(4));
  EXPECT_EQ(SelectChallengeDay(calendar, controller), Jan(4));
  Win(Jan(4), 3);
  Win(Jan(3), 1);
  EXPECT_EQ(SelectChallengeDay(calendar, controller), Jan(3));
  Win(Jan(3), 3);
  Win(Jan(2), 3);
  // The search ends on the month's first day however that day stands.
  Win(Jan(1), 3);
  EXPECT_EQ(SelectChallengeDay(calendar, controller), Jan(1));
  calendar.MoveShownMonth(-1);
  EXPECT_EQ(SelectChallengeDay(calendar, controller), (CalendarDay{2026, 12, 31}));
}

TEST(DayCell, ShowsACupPictureOnlyOnceADayHasACup) {
  EXPECT_EQ(CupPictureIndex({0, 0, 0}), std::nullopt);
  EXPECT_EQ(CupPictureIndex({1, 0, 0}), 0);
  EXPECT_EQ(CupPictureIndex({1, 1, 0}), 1);
  EXPECT_EQ(CupPictureIndex({1, 1, 1}), 2);
}

TEST(GiftBars, SplitTheMonthsCupsIntoFourGoals) {
  auto bars = ComputeGiftBars(30, {20, 30, 30}, 0);
  EXPECT_EQ(bars.goals, (std::array<int, 4>{18, 27, 27, 18}));
  EXPECT_EQ(bars.labels, (std::array<int, 4>{18, 45, 72, 90}));
  EXPECT_EQ(bars.completed, 0);
  bars = ComputeGiftBars(30, {20, 30, 30}, 20);
  EXPECT_EQ(bars.completed, 1);
  EXPECT_FLOAT_EQ(bars.fills[0], 1);
  EXPECT_FLOAT_EQ(bars.fills[1], 2.0f / 27);
  EXPECT_FLOAT_EQ(bars.fills[2], 0);
  bars = ComputeGiftBars(30, {0, 30, 30}, 0);
  EXPECT_EQ(bars.completed, 1);
  EXPECT_FLOAT_EQ(bars.fills[0], 1);
  bars = ComputeGiftBars(31, {20, 30, 30}, 93);
  EXPECT_EQ(bars.completed, 4);
  EXPECT_EQ(bars.labels[3], 93);
}

}  // namespace
}  // namespace events
