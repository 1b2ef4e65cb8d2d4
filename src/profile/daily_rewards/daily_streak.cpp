/*
 * Does the streak's arithmetic on whole calendar days, with nothing stored here.
 */
#include "profile/daily_rewards/daily_streak.hpp"

#include <algorithm>

namespace profile {

int64_t DailyStreak::DayNumber(const platform::CalendarTime& date) {
  platform::CalendarTime midnight{.year = date.year, .month = date.month, .day = date.day};
  // The plain division would round towards zero; a second before 1970 gives -((1 + 86399) / 86400)
  // = -1.
  const int64_t seconds = platform::FromCalendar(midnight);
  // Whole days, rounded down for the dates before 1970 as well.
  return seconds >= 0 ? seconds / kDaySeconds : -((-seconds + kDaySeconds - 1) / kDaySeconds);
}

bool DailyStreak::IsDue(const platform::CalendarTime& nextDue, const platform::CalendarTime& today) {
  return DayNumber(today) >= DayNumber(nextDue);
}

int DailyStreak::DayShown(int lastBonus, const platform::CalendarTime& nextDue, const platform::CalendarTime& today) {
  // With the gift due on day 100 and index 3, day 101 still shows 3 and day 102 shows 0.
  if (DayNumber(today) - DayNumber(nextDue) >= kDaysToReset) return 0;
  return std::clamp(lastBonus, 0, kDays - 1);
}

platform::CalendarTime DailyStreak::NextDue(const platform::CalendarTime& localNow) {
  // The time of day stays in the result, but IsDue compares day numbers, so the gift is due from
  // midnight.
  return platform::ToCalendar(platform::FromCalendar(localNow) + kDaySeconds);
}

}  // namespace profile
