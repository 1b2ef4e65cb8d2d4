/*
 * Checks the calendar arithmetic behind the daily gifts on plain dates, with no engine or profile.
 * A collect is turned into a due day, that day is compared with today, and the distance between
 * them decides whether the streak's index is kept or starts again. Days are compared by number, so
 * the hour drops out.
 */
#include "profile/daily_rewards/daily_streak.hpp"

#include <gtest/gtest.h>

namespace profile {
namespace {

platform::CalendarTime Date(int year, int month, int day, int hour = 12) {
  return {.year = year, .month = month, .day = day, .hour = hour};
}

TEST(DailyStreakTest, ACollectSetsTheNextGiftForTheFollowingLocalDay) {
  auto due = DailyStreak::NextDue(Date(2026, 12, 30, 23));
  EXPECT_EQ(DailyStreak::DayNumber(due), DailyStreak::DayNumber(Date(2026, 12, 31)));
  // The last day of the year leads into the next one.
  EXPECT_EQ(DailyStreak::DayNumber(DailyStreak::NextDue(Date(2026, 12, 31, 0))),
            DailyStreak::DayNumber(Date(2027, 1, 1)));
}

TEST(DailyStreakTest, TheGiftIsDueOnceTodayHasReachedItsDayAndNotBeforeWhenTheClockGoesBack) {
  const auto due = DailyStreak::NextDue(Date(2026, 12, 30, 20));
  struct Case {
    platform::CalendarTime today;
    bool due;
  };
  // The gift is due on the 31st: hour 23 of the 30th is too early, hour 0 of the 31st is enough,
  // and days missed after that leave it due.
  for (const auto& [today, expected] :
       {Case{Date(2026, 12, 30, 23), false}, Case{Date(2026, 12, 31, 0), true}, Case{Date(2027, 1, 5), true},
        Case{Date(2026, 12, 25), false}, Case{Date(1970, 1, 1), false}}) {
    EXPECT_EQ(DailyStreak::IsDue(due, today), expected) << today.year << "-" << today.month << "-" << today.day;
  }
  EXPECT_TRUE(DailyStreak::IsDue(platform::CalendarTime{}, Date(2026, 12, 30))) << "never collected";
}

TEST(DailyStreakTest, TheDayShownHoldsToTheLastDayAndStartsAgainAfterTwoMissedDays) {
  // A collect on 30 December set the next gift for the 31st.
  const auto due = Date(2026, 12, 31, 0);
  struct Case {
    int lastBonus;
    platform::CalendarTime today;
    int shown;
  };
  // Index 3 survives one day's delay, on 1 January, and becomes 0 at two. Index 9 is held to 6 and
  // -2 to 0, while a clock 11 days behind the due day counts as nothing missed.
  for (const auto& [lastBonus, today, shown] :
       {Case{3, Date(2026, 12, 31), 3}, Case{3, Date(2027, 1, 1), 3}, Case{3, Date(2027, 1, 2), 0},
        Case{9, Date(2026, 12, 31), 6}, Case{-2, Date(2026, 12, 31), 0}, Case{5, Date(2026, 12, 20), 5}}) {
    EXPECT_EQ(DailyStreak::DayShown(lastBonus, due, today), shown)
        << "index " << lastBonus << " on " << today.month << "/" << today.day;
  }
}

TEST(DailyStreakTest, TheSeventhDayLeadsBackToTheFirst) {
  EXPECT_EQ(DailyStreak::NextBonus(0), 1);
  EXPECT_EQ(DailyStreak::NextBonus(5), 6);
  EXPECT_EQ(DailyStreak::NextBonus(6), 0);
}

}  // namespace
}  // namespace profile
