/*
 * Checks the conversion between Unix seconds and calendar fields, a simulated clock with an offset
 * from UTC, and the system clock. Fixed dates and a clock that moves only on Advance make the
 * expected values exact; only the system clock is compared with a tolerance.
 */
#include <gtest/gtest.h>

#include "platform/wall_clock.hpp"

namespace platform {
namespace {

TEST(WallClockTest, CalendarRoundTripsAcrossLeapYearsAndBefore1970) {
  struct Case {
    int64_t seconds;
    CalendarTime expected;
  };
  // The last field is the weekday with Sunday as 0, so 1970-01-01, a Thursday, is 4. 2000 has a 29
  // February but 2100 does not. For -1 the division into days must round down: day -1 at 23:59:59,
  // not day 0 with a negative second.
  const Case cases[] = {
      {0, {1970, 1, 1, 0, 0, 0, 4}},
      {951782400, {2000, 2, 29, 0, 0, 0, 2}},
      {1709251199, {2024, 2, 29, 23, 59, 59, 4}},
      {4107542400, {2100, 3, 1, 0, 0, 0, 1}},
      {-1, {1969, 12, 31, 23, 59, 59, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    auto time = ToCalendar(c.seconds);
    EXPECT_EQ(time.year, c.expected.year);
    EXPECT_EQ(time.month, c.expected.month);
    EXPECT_EQ(time.day, c.expected.day);
    EXPECT_EQ(time.hour, c.expected.hour);
    EXPECT_EQ(time.minute, c.expected.minute);
    EXPECT_EQ(time.second, c.expected.second);
    EXPECT_EQ(time.weekday, c.expected.weekday);
    EXPECT_EQ(FromCalendar(time), c.seconds);
  }
}

TEST(WallClockTest, SimulatedClockMovesOnlyWhenTold) {
  SimulatedWallClock clock(1700000000.75);
  EXPECT_EQ(clock.UnixSeconds(), 1700000000);
  clock.Advance(86400.5);
  // The fraction is kept between steps: .75 + .5 carries into one more whole second, giving
  // 1700086401 and not 1700086400.
  EXPECT_EQ(clock.UnixSeconds(), 1700086401);
  EXPECT_EQ(clock.Utc().day, 15);  // 2023-11-15
}

// The local day turns at local midnight: near midnight UTC a clock ahead of UTC is already on the
// next day and one behind it still on the day before.
TEST(WallClockTest, TheLocalDayTurnsAtLocalMidnight) {
  constexpr int64_t kMidnight = 1799020800;  // 2027-01-04 00:00 UTC
  struct Case {
    const char* name;
    double now;
    int offset;
    int64_t dayStart;
    int hour;
  };
  // The day start is midnight of the local date written as if it were UTC, not the instant the
  // local day began. In the second case 23:00 UTC on the 3rd is 02:00 on the 4th, so kMidnight is
  // expected with no offset taken off. In the third 04:00 UTC is 23:00 on the 3rd, one day
  // earlier.
  const Case cases[] = {
      {"UTC, just after midnight", kMidnight + 60, 0, kMidnight, 0},
      {"three hours ahead, late the evening before in UTC", kMidnight - 3600, 3 * 3600, kMidnight, 2},
      {"five hours behind, early in the UTC day", kMidnight + 4 * 3600, -5 * 3600, kMidnight - 86400, 23},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SimulatedWallClock clock(c.now, c.offset);
    EXPECT_EQ(clock.LocalDayStart(), c.dayStart);
    EXPECT_EQ(clock.Local().hour, c.hour);
  }
}

TEST(WallClockTest, SystemClockIsNearTheSystemsTime) {
  auto clock = MakeSystemWallClock();
  EXPECT_NEAR(clock->Now(), static_cast<double>(std::time(nullptr)), 2.0);
  EXPECT_GE(clock->Utc().year, 2024);
}

}  // namespace
}  // namespace platform
