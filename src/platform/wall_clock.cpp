/*
 * Converts between counts of seconds and calendar dates by integer arithmetic alone. Both
 * directions count days in 400-year eras whose years begin in March, and local time is the UTC
 * count moved by the offset before converting.
 */
#include "platform/wall_clock.hpp"

#include <cmath>

namespace platform {
namespace {

constexpr int64_t kSecondsPerDay = 86400;

// Rounds down where plain division rounds towards zero: one second before 1970, -1 / 86400, falls
// on day -1, not 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// Days since 1970-01-01 of a proleptic Gregorian date; eras of 400 years repeat exactly.
int64_t DaysFromCivil(int64_t year, int month, int day) {
  // January and February count as the end of the year before, which puts the leap day last.
  year -= month <= 2;
  const int64_t era = FloorDiv(year, 400);
  const int64_t yearOfEra = year - era * 400;
  const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // 1970-01-01 is day 135080 of era 4: 584388 + 135080 - 719468 = 0.
  return era * 146097 + dayOfEra - 719468;
}

}  // namespace

CalendarTime ToCalendar(int64_t unixSeconds) {
  const int64_t days = FloorDiv(unixSeconds, kSecondsPerDay);
  const int64_t secondOfDay = unixSeconds - days * kSecondsPerDay;
  const int64_t shifted = days + 719468;
  const int64_t era = FloorDiv(shifted, 146097);
  const int64_t dayOfEra = shifted - era * 146097;
  // Leap days come out before the division: day 1460, a 29 February, gives 1459 / 365 = 3, still
  // the fourth year.
  const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
  CalendarTime time;
  time.day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
  time.month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
  time.year = static_cast<int>(yearOfEra + era * 400 + (time.month <= 2));
  time.hour = static_cast<int>(secondOfDay / 3600);
  time.minute = static_cast<int>(secondOfDay / 60 % 60);
  time.second = static_cast<int>(secondOfDay % 60);
  // Day 3, a Sunday, gives 3 - 7 + 4 = 0.
  time.weekday = static_cast<int>(days - FloorDiv(days + 4, 7) * 7 + 4);
  return time;
}

int64_t FromCalendar(const CalendarTime& time) {
  return DaysFromCivil(time.year, time.month, time.day) * kSecondsPerDay + int64_t{time.hour} * 3600 +
         int64_t{time.minute} * 60 + time.second;
}

int64_t WallClock::UnixSeconds() const { return static_cast<int64_t>(std::floor(Now())); }

CalendarTime WallClock::Local() const {
  const int64_t now = UnixSeconds();
  return ToCalendar(now + UtcOffsetSeconds(now));
}

int64_t WallClock::LocalDayStart() const {
  const CalendarTime local = Local();
  // The time fields keep their zero defaults, which makes this midnight.
  return FromCalendar({.year = local.year, .month = local.month, .day = local.day});
}

}  // namespace platform
