// The desktop's wall clock: the system clock, which counts seconds since 1970 in UTC.
#include <chrono>
#include <ctime>

#include "platform/wall_clock.hpp"

namespace platform {
namespace {

class SystemWallClock final : public WallClock {
 public:
  double Now() const override {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  }
  int UtcOffsetSeconds(int64_t unixSeconds) const override {
    const auto seconds = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return 0;
    return static_cast<int>(local.tm_gmtoff);
  }
};

}  // namespace

std::unique_ptr<WallClock> MakeSystemWallClock() { return std::make_unique<SystemWallClock>(); }

}  // namespace platform
