/*
 * Posts routines to the engine's queue as plain calls and, each frame, empties that queue before
 * raising the back key.
 */
#include "foundation/events/main_dispatcher.hpp"

namespace foundation {

void MainDispatcher::Enqueue(std::function<engine::Task<>()> routine) {
  queue_.Post([routine = std::move(routine)] { [[maybe_unused]] auto task = routine(); });
}

void MainDispatcher::Update(bool backPressed) {
  while (!queue_.Empty()) queue_.RunPending();
  if (backPressed) onBackPressed.Invoke();
}

}  // namespace foundation
