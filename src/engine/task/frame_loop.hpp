// The frame loop's waits: delays in scaled game time or real time, and the next frame. Each wait is
// bound to a cancellation token; a cancelled token ends it with OperationCancelled. Waits resume in
// the order they fall due, and those due together in the order they began.
//
// There is one frame loop while the app runs; Delay() and NextFrame() use it.
#pragma once

#include <chrono>
#include <coroutine>
#include <cstdint>
#include <vector>

#include "engine/core/clock.hpp"
#include "engine/task/cancellation.hpp"

namespace engine {

class FrameLoop {
 public:
  explicit FrameLoop(const Clock& clock);
  ~FrameLoop();
  FrameLoop(const FrameLoop&) = delete;
  FrameLoop& operator=(const FrameLoop&) = delete;

  static FrameLoop& Current();
  static bool Exists();

  // Resumes every wait that has fallen due or been cancelled. Called once a frame.
  void Step();

  size_t Pending() const { return waits_.size(); }
  const Clock& GetClock() const { return clock_; }

  struct Wait {
    double due = 0;
    bool realTime = false;
    uint64_t frame = 0;  // for next-frame waits: resume in a later frame than this one
    CancellationToken token;
    std::coroutine_handle<> coroutine;
    bool* cancelled = nullptr;
    uint64_t order = 0;
  };
  void Add(Wait wait);
  bool ShuttingDown() const { return shuttingDown_; }

 private:
  bool IsDue(const Wait& wait) const;

  const Clock& clock_;
  std::vector<Wait> waits_;
  std::vector<Wait> due_;
  uint64_t nextOrder_ = 0;
  bool shuttingDown_ = false;
};

struct [[nodiscard]] WaitAwaiter {
  FrameLoop::Wait wait;
  bool cancelled = false;

  bool await_ready() {
    if (wait.token.IsCancelled() || !FrameLoop::Exists() || FrameLoop::Current().ShuttingDown()) {
      cancelled = true;
      return true;
    }
    return false;
  }
  void await_suspend(std::coroutine_handle<> coroutine) {
    wait.coroutine = coroutine;
    wait.cancelled = &cancelled;
    FrameLoop::Current().Add(wait);
  }
  void await_resume() const {
    if (cancelled) throw OperationCancelled();
  }
};

// Waits `ms` milliseconds of scaled game time.
WaitAwaiter Delay(std::chrono::milliseconds ms, CancellationToken token = {});
WaitAwaiter Delay(int ms, CancellationToken token = {});
// Waits `seconds` of scaled game time.
WaitAwaiter DelaySeconds(double seconds, CancellationToken token = {});
// Waits `ms` milliseconds of real time, which the time scale does not touch.
WaitAwaiter DelayRealTime(std::chrono::milliseconds ms, CancellationToken token = {});
// Resumes in the next frame.
WaitAwaiter NextFrame(CancellationToken token = {});

}  // namespace engine
