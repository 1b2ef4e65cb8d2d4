// Moments as the whole Unix seconds that stored deadlines and event dates keep. 64 bits, so that
// dates past 2038 stay right.
#pragma once

#include <cmath>
#include <cstdint>

namespace foundation {

struct DateHelper {
  // Whole seconds from 1970-01-01 00:00 UTC to a moment given in UTC seconds, floored: a moment
  // before 1970 gives the second that starts it.
  static int64_t UnixTimeStampFromDate(double utcSeconds) { return static_cast<int64_t>(std::floor(utcSeconds)); }
};

}  // namespace foundation
