// The daily challenge's calendar: local calendar days, and the month the calendar shows, which may
// go back up to three months before today's and never past it. The grid puts Monday first.
#pragma once

#include <compare>
#include <string>

#include "foundation/events/game_event.hpp"
#include "platform/wall_clock.hpp"

namespace events {

struct CalendarDay {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to 31
  auto operator<=>(const CalendarDay&) const = default;

  static CalendarDay Of(const platform::CalendarTime& time) { return {time.year, time.month, time.day}; }
  // "2027-01-04": the day's key in the stored progress.
  std::string Key() const;
  // "2027-01": its month's key.
  std::string MonthKey() const;
};

int DaysInMonth(int year, int month);
// 0 is Sunday.
int Weekday(const CalendarDay& day);
// The same day `months` months away, held to the last day of a shorter month.
CalendarDay AddMonths(const CalendarDay& day, int months);

class MonthCalendar {
 public:
  // How far back the calendar goes: the current month and the three before it.
  static constexpr int kMonthsBack = 3;

  explicit MonthCalendar(CalendarDay today);

  // The grid column of the month's first day: Monday 0 to Sunday 6.
  int FirstDayIndex() const;
  // Moves the shown month unless that would pass today's month.
  void AddOffset(int months);
  // The month arrows: they go no further back than the oldest month shown, nor past today's.
  bool MoveShownMonth(int months);
  void UpdateVariables();
  void ResetOffset();
  // Today as the calendar treats it. Each opening of the popup sets it again, so that a popup kept
  // past midnight plays the new day.
  void SetToday(CalendarDay today);

  bool ShowsCurrentMonth() const { return offsetMonths == 0; }
  CalendarDay DayOfShownMonth(int day) const { return {firstDay.year, firstDay.month, day}; }

  int daysInMonth = 0;
  int offsetMonths = 0;
  CalendarDay currentSetDate;
  CalendarDay firstDay;
  CalendarDay lastDay;
  CalendarDay today;
  foundation::SimpleEvent onOffsetChanged;
};

}  // namespace events
