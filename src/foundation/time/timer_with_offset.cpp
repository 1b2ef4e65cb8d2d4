/*
 * Judges a stored deadline against the wall clock plus a cached offset. Each Update reports first
 * and then checks expiry. The cached offset stays zero, whatever the record holds, until
 * Initialize or SetTimeOffset fills it.
 */
#include "foundation/time/timer_with_offset.hpp"

#include "foundation/common/extensions.hpp"

namespace foundation {

std::chrono::seconds ToDuration(const TimerOffset& offset) {
  using namespace std::chrono;
  return days(offset.d) + hours(offset.h) + minutes(offset.m) + seconds(offset.s);
}

TimerWithOffsetVariable::TimerWithOffsetVariable(VariableRegistry& registry, Identity identity, TimeUpdater& updater,
                                                 const platform::WallClock& clock, TimerDataWithOffset defaultValue)
    : TimerVariableBase(registry, std::move(identity), std::move(defaultValue), updater), clock_(clock) {}

void TimerWithOffsetVariable::Initialize() { timeOffsetTimeSpan_ = ToDuration(Value().timeOffset); }

void TimerWithOffsetVariable::SetTimeOffset(const TimerOffset& offset) {
  Edit().timeOffset = offset;
  ForceSerialize();
  timeOffsetTimeSpan_ = ToDuration(offset);
  Update();
}

TimerWithOffsetVariable::TimePoint TimerWithOffsetVariable::Now() const {
  const std::chrono::duration<double> sinceEpoch(clock_.Now());
  return TimePoint(std::chrono::duration_cast<TimePoint::duration>(sinceEpoch)) + timeOffsetTimeSpan_;
}

void TimerWithOffsetVariable::Start() {
  // Running must be set first, because CheckExpire ignores a stopped timer.
  TimerVariableBase::Start();
  Update();
}

void TimerWithOffsetVariable::Update() {
  onUpdate.Invoke();
  CheckExpire();
}

void TimerWithOffsetVariable::CheckExpire() {
  if (GetRemainingTime().count() > 0 || !IsRunning()) return;
  // Stopping first lets an onExpired listener start the timer again without having that undone.
  Stop();
  onExpired.Invoke();
}

std::chrono::seconds TimerWithOffsetVariable::GetRemainingTime() const {
  // With the clock at 10000 and an offset of one hour, an end of 13600 leaves 0, which already
  // counts as expired.
  return std::chrono::seconds(Value().endTimestamp - ToTimestamp(Now()));
}

void TimerWithOffsetVariable::SetStartAndEndTime(int64_t start, int64_t end) {
  Edit().startTimestamp = start;
  Edit().endTimestamp = end;
  // The base Start skips Update, so an end already past expires on the next tick, not here.
  TimerVariableBase::Start();
  ForceSerialize();
}

}  // namespace foundation
