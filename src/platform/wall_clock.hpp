// The device's real-time clock in UTC, for what must count real days and hours (deadlines, daily
// rewards, turn clocks that run on in the background). Game time comes from engine::Clock instead.
#pragma once

#include <cstdint>
#include <memory>

namespace platform {

struct CalendarTime {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to 31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int weekday = 4;  // 0 is Sunday; 1 January 1970 was a Thursday
};

// The UTC calendar date and time of a count of seconds since 1970, negative counts included.
CalendarTime ToCalendar(int64_t unixSeconds);
int64_t FromCalendar(const CalendarTime& time);

class WallClock {
 public:
  virtual ~WallClock() = default;
  // Seconds since 1970 in UTC, with their fraction.
  virtual double Now() const = 0;
  // How far the device's local time is ahead of UTC at that moment, in seconds.
  virtual int UtcOffsetSeconds(int64_t unixSeconds) const = 0;

  int64_t UnixSeconds() const;
  CalendarTime Utc() const { return ToCalendar(UnixSeconds()); }
  // The local date and time, for what counts calendar days where the player lives.
  CalendarTime Local() const;
  // The start of today's local date as seconds since 1970 read as UTC: one number per local day.
  int64_t LocalDayStart() const;
};

// A clock that stands still until told to move, so that a run repeats exactly.
class SimulatedWallClock final : public WallClock {
 public:
  explicit SimulatedWallClock(double startUnixSeconds, int utcOffsetSeconds = 0)
      : now_(startUnixSeconds), utcOffset_(utcOffsetSeconds) {}
  double Now() const override { return now_; }
  int UtcOffsetSeconds(int64_t) const override { return utcOffset_; }
  void Advance(double seconds) { now_ += seconds; }
  void Set(double unixSeconds) { now_ = unixSeconds; }

 private:
  double now_;
  int utcOffset_;
};

// The system's clock.
std::unique_ptr<WallClock> MakeSystemWallClock();

}  // namespace platform
