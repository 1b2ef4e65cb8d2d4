/*
 * One repeating routine serves every subscribed timer: the first Subscribe starts it, and the
 * Unsubscribe that empties the list cancels it.
 */
#include "foundation/time/time_updater.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

namespace foundation {

void TimeUpdater::Subscribe(TickedTimer& timer) {
  if (IsSubscribed(timer)) {
    engine::log::Warning("Time", "Timer already subscribed!");
    return;
  }
  timers_.push_back(&timer);
  if (!updateRoutine_.Active()) updateRoutine_ = routines_.Every(*this, kTickSeconds, [this] { Tick(); });
}

void TimeUpdater::Unsubscribe(TickedTimer& timer) {
  std::erase(timers_, &timer);
  if (timers_.empty() && updateRoutine_.Active()) updateRoutine_.Cancel();
}

bool TimeUpdater::IsSubscribed(const TickedTimer& timer) const {
  return std::ranges::find(timers_, &timer) != timers_.end();
}

void TimeUpdater::Tick() {
  // Copied because Update may add to or erase from timers_, which would invalidate a loop over it;
  // a timer added now waits for the next tick.
  const auto snapshot = timers_;
  for (TickedTimer* timer : snapshot) {
    if (IsSubscribed(*timer)) timer->Update();
  }
}

}  // namespace foundation
