// The desktop's wall clock: the system clock, which counts seconds since 1970 in UTC.
#include <chrono>

#include "platform/wall_clock.hpp"

namespace platform {
namespace {

class SystemWallClock final : public WallClock {
 public:
  double Now() const override {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  }
};

}  // namespace

std::unique_ptr<WallClock> MakeSystemWallClock() { return std::make_unique<SystemWallClock>(); }

}  // namespace platform
