/*
 * Does the calendar's date arithmetic and keeps the shown month as an offset from today, from
 * which UpdateVariables derives the other fields.
 */
#include "events/daily_challenge/month_calendar.hpp"

#include <algorithm>

#include <fmt/format.h>

namespace events {

// The zero padding makes text order match date order, which the progress store relies on.
std::string CalendarDay::Key() const { return fmt::format("{:04}-{:02}-{:02}", year, month, day); }

std::string CalendarDay::MonthKey() const { return fmt::format("{:04}-{:02}", year, month); }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

int Weekday(const CalendarDay& day) {
  return platform::ToCalendar(platform::FromCalendar({.year = day.year, .month = day.month, .day = day.day})).weekday;
}

CalendarDay AddMonths(const CalendarDay& day, int months) {
  // Months are counted from year 0, so crossing a year needs no special case: January 2027 less
  // three is 24321, which is October 2026.
  int index = day.year * 12 + (day.month - 1) + months;
  int year = index / 12;
  int month = index % 12 + 1;
  return {year, month, std::min(day.day, DaysInMonth(year, month))};
}

MonthCalendar::MonthCalendar(CalendarDay today) : currentSetDate(today), today(today) { UpdateVariables(); }

// Shifts a week that starts on Sunday to one that starts on Monday: Sunday 0 becomes 6 and Monday
// 1 becomes 0.
int MonthCalendar::FirstDayIndex() const { return (Weekday(firstDay) + 6) % 7; }

void MonthCalendar::AddOffset(int months) {
  // Limits forward moves only; MoveShownMonth adds the limit backwards.
  if (offsetMonths + months > 0) return;
  offsetMonths += months;
  UpdateVariables();
}

bool MonthCalendar::MoveShownMonth(int months) {
  if (offsetMonths + months < -kMonthsBack || offsetMonths + months > 0) return false;
  AddOffset(months);
  return true;
}

void MonthCalendar::UpdateVariables() {
  // Worked out from today, not from the month shown before, so a clamped day does not stick: from
  // 31 March, one month back is the last of February and two are 31 January.
  currentSetDate = AddMonths(today, offsetMonths);
  daysInMonth = DaysInMonth(currentSetDate.year, currentSetDate.month);
  firstDay = {currentSetDate.year, currentSetDate.month, 1};
  lastDay = {currentSetDate.year, currentSetDate.month, daysInMonth};
  onOffsetChanged.Invoke();
}

void MonthCalendar::ResetOffset() {
  offsetMonths = 0;
  UpdateVariables();
}

void MonthCalendar::SetToday(CalendarDay day) {
  today = day;
  UpdateVariables();
}

}  // namespace events
