// The daily gifts' streak as the calendar sees it: which of the seven days a visit shows, whether
// today's gift is due, and where the streak stands after a collect. Days are the player's local
// calendar days; a clock turned back makes nothing due.
#pragma once

#include <cstdint>

#include "platform/wall_clock.hpp"

namespace profile {

class DailyStreak {
 public:
  static constexpr int kDays = 7;
  static constexpr int64_t kDaySeconds = 86400;
  // Two whole days past the due date, that is two missed days, start the streak again.
  static constexpr int64_t kDaysToReset = 2;

  // The local calendar day of a date, counted from 1 January 1970.
  static int64_t DayNumber(const platform::CalendarTime& date);
  // Today's local date has reached the day the next gift was set for.
  static bool IsDue(const platform::CalendarTime& nextDue, const platform::CalendarTime& today);
  // The day to show, 0 to 6: the stored index held to the last day, or the first day once the
  // player has stayed away too long.
  static int DayShown(int lastBonus, const platform::CalendarTime& nextDue, const platform::CalendarTime& today);
  // The index after collecting `shown`; the seventh day leads back to the first.
  static int NextBonus(int shown) { return (shown + 1) % kDays; }
  // A collect at this local time sets the next gift for the day after.
  static platform::CalendarTime NextDue(const platform::CalendarTime& localNow);
};

}  // namespace profile
