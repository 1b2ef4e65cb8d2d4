#include "engine/task/frame_loop.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/task/task.hpp"

namespace engine {
namespace {

FrameLoop* current = nullptr;

// Frames step in 1/60 s; a due time that the sum of steps misses by rounding still counts.
constexpr double kTimeEpsilon = 1e-7;

}  // namespace

FrameLoop::FrameLoop(const Clock& clock) : clock_(clock) {
  if (current) log::Fatal("Task", "one frame loop at a time");
  current = this;
}

FrameLoop::~FrameLoop() {
  // Unwind every coroutine still waiting, so that nothing it holds is leaked. Waits that begin while
  // unwinding fail at once.
  shuttingDown_ = true;
  while (!waits_.empty()) {
    auto batch = std::move(waits_);
    waits_.clear();
    for (auto& wait : batch) {
      *wait.cancelled = true;
      wait.coroutine.resume();
    }
  }
  current = nullptr;
}

FrameLoop& FrameLoop::Current() {
  if (!current) log::Fatal("Task", "no frame loop exists");
  return *current;
}

bool FrameLoop::Exists() { return current != nullptr; }

void FrameLoop::Add(Wait wait) {
  wait.order = nextOrder_++;
  wait.frame = clock_.Frame();
  waits_.push_back(wait);
}

bool FrameLoop::IsDue(const Wait& wait) const {
  if (wait.token.IsCancelled()) return true;
  if (wait.frame >= clock_.Frame()) return false;  // every wait lasts at least into the next frame
  double now = wait.realTime ? clock_.RealTime() : clock_.Time();
  return wait.due <= now + kTimeEpsilon;
}

void FrameLoop::Step() {
  due_.clear();
  size_t kept = 0;
  for (auto& wait : waits_) {
    if (IsDue(wait)) {
      due_.push_back(wait);
    } else {
      waits_[kept++] = wait;
    }
  }
  waits_.resize(kept);
  std::ranges::sort(due_,
                    [](const Wait& a, const Wait& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
  // Resuming may add waits (to waits_) but never touches due_, which is swapped out first.
  auto batch = std::move(due_);
  for (auto& wait : batch) {
    *wait.cancelled = wait.token.IsCancelled();
    wait.coroutine.resume();
  }
  due_ = std::move(batch);
  due_.clear();
}

namespace {
WaitAwaiter MakeDelay(double seconds, bool realTime, CancellationToken token) {
  const auto& clock = FrameLoop::Current().GetClock();
  FrameLoop::Wait wait;
  wait.realTime = realTime;
  wait.due = (realTime ? clock.RealTime() : clock.Time()) + seconds;
  wait.token = std::move(token);
  return WaitAwaiter{wait};
}
}  // namespace

WaitAwaiter Delay(std::chrono::milliseconds ms, CancellationToken token) {
  return MakeDelay(static_cast<double>(ms.count()) / 1000.0, false, std::move(token));
}
WaitAwaiter Delay(int ms, CancellationToken token) { return Delay(std::chrono::milliseconds(ms), std::move(token)); }
WaitAwaiter DelaySeconds(double seconds, CancellationToken token) {
  return MakeDelay(seconds, false, std::move(token));
}
WaitAwaiter DelayRealTime(std::chrono::milliseconds ms, CancellationToken token) {
  return MakeDelay(static_cast<double>(ms.count()) / 1000.0, true, std::move(token));
}
WaitAwaiter NextFrame(CancellationToken token) { return MakeDelay(0, false, std::move(token)); }

void detail::ReportUnobserved(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const OperationCancelled&) {
    log::Debug("Task", "Operation cancelled");
  } catch (const std::exception& e) {
    log::Error("Task", "Unhandled error in a task nobody awaited: {}", e.what());
  } catch (...) {
    log::Error("Task", "Unhandled error in a task nobody awaited");
  }
}

}  // namespace engine
