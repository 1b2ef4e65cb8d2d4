// The main-thread dispatcher of the game: any thread queues work with RunOnMain, and once per frame
// the main thread drains the queue, including what the drained work queues meanwhile, then answers
// the back key. It runs over the engine's dispatcher, so variable callbacks and queued work share one
// queue and one order.
#pragma once

#include <functional>

#include "engine/core/dispatcher.hpp"
#include "engine/core/event.hpp"
#include "engine/task/task.hpp"

namespace foundation {

class MainDispatcher {
 public:
  explicit MainDispatcher(engine::Dispatcher& queue) : queue_(queue) {}

  // Safe from any thread.
  void RunOnMain(std::function<void()> action) { queue_.Post(std::move(action)); }
  // Starts the routine on the main thread in the next drain; its errors are logged by the task.
  void Enqueue(std::function<engine::Task<>()> routine);

  // Once per frame on the main thread.
  void Update(bool backPressed);

  // Raised after the drain of a frame in which the back key went down.
  engine::Event<> onBackPressed;

 private:
  engine::Dispatcher& queue_;
};

}  // namespace foundation
