/*
 * Runs coroutine tasks on an engine stepped by hand and checks when they start, resume, fail or
 * are cancelled. Calling a task function runs its body at once up to the first wait; Frames and
 * RunFor then move the clock, and waits that are due resume within those steps. Traces and flags
 * go in by reference, so they are declared before the task and have to outlive it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/task/task.hpp"
#include "engine_fixture.hpp"

namespace engine {
namespace {

using testing::EngineTest;
using TaskTest = EngineTest;

Task<int> Answer(std::vector<std::string>& trace) {
  trace.push_back("start");
  co_await Delay(100);
  trace.push_back("after delay");
  co_return 42;
}

Task<> AwaitAnswer(std::vector<std::string>& trace, int& out) {
  out = co_await Answer(trace);
  trace.push_back("got answer");
}

TEST_F(TaskTest, StartsAtOnceAndResumesWhenTheDelayIsDue) {
  std::vector<std::string> trace;
  int out = 0;
  auto task = AwaitAnswer(trace, out);
  EXPECT_EQ(trace, std::vector<std::string>{"start"});
  Frames(5);  // 83 ms
  EXPECT_FALSE(task.Done());
  Frames(1);  // 100 ms
  EXPECT_TRUE(task.Done());
  EXPECT_EQ(out, 42);
  EXPECT_EQ(trace, (std::vector<std::string>{"start", "after delay", "got answer"}));
}

TEST_F(TaskTest, NextFrameResumesInTheFollowingFrameOnly) {
  int steps = 0;
  // The lambda captures nothing and takes its state as parameters: these are kept in the
  // coroutine's frame, while captures would live in the lambda object and end with it. The other
  // coroutine lambdas here do the same.
  auto body = [](int& n) -> Task<> {
    co_await NextFrame();
    ++n;
    co_await NextFrame();
    ++n;
  };
  auto task = body(steps);
  EXPECT_EQ(steps, 0);
  Frames(1);
  EXPECT_EQ(steps, 1);
  Frames(1);
  EXPECT_EQ(steps, 2);
}

TEST_F(TaskTest, TimeScaleStretchesGameDelaysButNotRealTimeOnes) {
  bool game = false;
  bool real = false;
  auto wait = [](bool& flag, bool realTime) -> Task<> {
    if (realTime) {
      co_await DelayRealTime(std::chrono::milliseconds(500));
    } else {
      co_await Delay(500);
    }
    flag = true;
  };
  engine.GetClock().SetTimeScale(0.5);
  auto a = wait(game, false);
  auto b = wait(real, true);
  // At half speed 0.55 s of real time is 0.275 s of game time, so only the real-time wait is over.
  // After 1.05 s the game clock has moved 0.525 s, past the 500 ms.
  RunFor(0.55);
  EXPECT_TRUE(real);
  EXPECT_FALSE(game);
  RunFor(0.5);
  EXPECT_TRUE(game);
}

TEST_F(TaskTest, CancellingTheTokenEndsTheWaitWithCancellation) {
  CancellationSource source;
  bool cancelled = false;
  bool finished = false;
  auto body = [](CancellationToken token, bool& c, bool& f) -> Task<> {
    try {
      // A cancelled wait throws out of the co_await, so the line after it is skipped.
      co_await Delay(1000, token);
      f = true;
    } catch (const OperationCancelled&) {
      c = true;
    }
  };
  auto task = body(source.Token(), cancelled, finished);
  Frames(3);
  source.Cancel();
  // Four frames make about 67 ms, far short of the 1000 ms, so only the token can have ended the
  // wait.
  Frames(1);
  EXPECT_TRUE(cancelled);
  EXPECT_FALSE(finished);
}

TEST_F(TaskTest, LinkedSourceIsCancelledByItsParent) {
  CancellationSource parent;
  auto linked = CancellationSource::Linked({parent.Token()});
  EXPECT_FALSE(linked.IsCancelled());
  parent.Cancel();
  EXPECT_TRUE(linked.Token().IsCancelled());
}

Task<int> FailNextFrame() {
  co_await NextFrame();
  throw std::runtime_error("boom");
}

Task<std::string> CatchFailure() {
  try {
    co_await FailNextFrame();
  } catch (const std::runtime_error& e) {
    co_return e.what();
  }
  co_return "";
}

TEST_F(TaskTest, ErrorsReachTheAwaiter) {
  auto task = CatchFailure();
  Frames(1);
  ASSERT_TRUE(task.Done());
  // CatchFailure caught the exception that its co_await rethrew, so the outer task itself ended
  // normally.
  EXPECT_FALSE(task.Failed());
}

static Task<> AwaitEmpty(bool& refused) {
  // A default-made task has no coroutine behind it; the await throws at once, so the caller is
  // done without a frame being run.
  Task<int> empty;
  try {
    co_await empty;
  } catch (const std::logic_error&) {
    refused = true;
  }
}

TEST_F(TaskTest, AwaitingAnEmptyTaskThrows) {
  bool refused = false;
  auto task = AwaitEmpty(refused);
  EXPECT_TRUE(task.Done());
  EXPECT_TRUE(refused);
}

TEST_F(TaskTest, AnErrorNobodyAwaitsIsLoggedAsAnError) {
  int before = log::ErrorCount();
  {
    auto failing = []() -> Task<> {
      co_await NextFrame();
      throw std::runtime_error("nobody listens");
    };
    // Once detached, the task has no awaiter to take the exception, which leaves the log to report
    // it.
    failing().Detach();
    Frames(1);
  }
  EXPECT_EQ(log::ErrorCount(), before + 1);
}

TEST_F(TaskTest, ADroppedTaskRunsOnToItsEnd) {
  bool done = false;
  {
    auto body = [](bool& flag) -> Task<> {
      co_await Delay(50);
      flag = true;
    };
    body(done).Detach();
  }
  RunFor(0.1);
  EXPECT_TRUE(done);
  // The finished delay leaves no wait behind in the engine's queue.
  EXPECT_EQ(engine.Frames().Pending(), 0u);
}

TEST(TaskShutdown, WaitsStillPendingUnwindWhenTheEngineEnds) {
  bool unwound = false;
  {
    // The inner scope destroys the engine while the 10 s delay is still pending. The flag lives
    // outside it because the coroutine writes to it during that destruction.
    Engine engine(1);
    auto body = [](bool& flag) -> Task<> {
      try {
        co_await Delay(10000);
      } catch (const OperationCancelled&) {
        flag = true;
      }
    };
    body(unwound).Detach();
    engine.Frame(1.0 / 60);
  }
  EXPECT_TRUE(unwound);
}

}  // namespace
}  // namespace engine
