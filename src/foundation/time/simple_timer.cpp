#include "foundation/time/simple_timer.hpp"

#include <cmath>

#include <fmt/format.h>

namespace foundation {

namespace {
constexpr int64_t kDay = 86400;
constexpr double kRefreshSeconds = 1;
}  // namespace

SimpleTimerVariable::SimpleTimerVariable(VariableRegistry& registry, Identity identity, const engine::Clock& clock,
                                         engine::Routines& routines, int64_t defaultValue)
    : LongVariable(registry, std::move(identity), defaultValue), clock_(clock), routines_(routines) {}

void SimpleTimerVariable::StartWithInitialTime(int64_t remainingTime, std::function<void()> onTimerFinishCallback) {
  StopTimer();
  remainingTime_ = remainingTime;
  startTimerValue_ = static_cast<int64_t>(clock_.RealTime());
  onTimerFinishCallback_ = std::move(onTimerFinishCallback);
  finished_ = false;
  UpdateTimer();
  // Refreshing on real time keeps the text moving while the game is paused. A finish callback that
  // started the next countdown has started its refresh already.
  if (!finished_ && !coroutineHandle_.Active()) {
    coroutineHandle_ = routines_.Every(*this, kRefreshSeconds, [this] { UpdateTimer(); }, {.realTime = true});
  }
}

void SimpleTimerVariable::UpdateTimer() {
  if (finished_) return;
  const auto left = static_cast<float>(static_cast<double>(startTimerValue_) - clock_.RealTime() +
                                       static_cast<double>(remainingTime_));
  if (left < 0) {
    // Stopped before the callback, so that a callback that starts the next countdown keeps it.
    finished_ = true;
    StopTimer();
    if (auto callback = std::exchange(onTimerFinishCallback_, {})) callback();
    return;
  }
  displayValue_ = FormatDisplay(left);
  onDisplayValueChanged.Invoke();
}

void SimpleTimerVariable::StopTimer() {
  if (coroutineHandle_.Active()) coroutineHandle_.Cancel();
}

std::string SimpleTimerVariable::Format(float left) {
  const auto whole = static_cast<int64_t>(left);
  if (whole < kDay) return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
  const int64_t days = whole / kDay;
  return fmt::format("{}{}", days, days == 1 ? " day" : " days");
}

std::string ExtendedSimpleTimerVariable::FormatDisplay(float left) const {
  const auto whole = static_cast<int64_t>(left);
  if (whole < kDay || !daysFormat_) return Format(left);
  return daysFormat_(whole / kDay, whole % kDay / 3600);
}

}  // namespace foundation
