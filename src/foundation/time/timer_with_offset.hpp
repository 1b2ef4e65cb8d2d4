// A stored deadline between two timestamps, read against the device's UTC clock moved by a stored
// offset, as the event races use it. It reports every tick and its expiry, which happens once: a
// timer that has already expired and stopped stays quiet until it is started again.
#pragma once

#include <chrono>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/core/event.hpp"
#include "foundation/time/timer_variable.hpp"
#include "foundation/variables/serializers.hpp"
#include "platform/wall_clock.hpp"

namespace foundation {

struct TimerOffset {
  int d = 0;
  int h = 0;
  int m = 0;
  int s = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TimerOffset, d, h, m, s)

struct TimerDataWithOffset {
  int64_t startTimestamp = 0;
  int64_t endTimestamp = 0;
  TimerOffset timeOffset;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TimerDataWithOffset, startTimestamp, endTimestamp, timeOffset)

class TimerWithOffsetVariable : public TimerVariableBase<TimerDataWithOffset, JsonSerializer<TimerDataWithOffset>> {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  TimerWithOffsetVariable(VariableRegistry& registry, Identity identity, TimeUpdater& updater,
                          const platform::WallClock& clock, TimerDataWithOffset defaultValue = {});

  // Takes the stored offset into the clock.
  void Initialize();
  const TimerOffset& TimeOffset() const { return Value().timeOffset; }
  // Stores and saves the offset at once, then ticks, so a deadline it passes expires now.
  void SetTimeOffset(const TimerOffset& offset);

  TimePoint Now() const;
  void Start() override;
  void Update() override;
  void CheckExpire();
  bool Expired() const { return !IsRunning(); }
  // Whole seconds to the end, negative after it.
  std::chrono::seconds GetRemainingTime() const;
  // Starts without an immediate tick and saves at once.
  void SetStartAndEndTime(int64_t start, int64_t end);

  engine::Event<> onUpdate;
  engine::Event<> onExpired;

 private:
  const platform::WallClock& clock_;
  std::chrono::seconds timeOffsetTimeSpan_{0};
};

std::chrono::seconds ToDuration(const TimerOffset& offset);

}  // namespace foundation
