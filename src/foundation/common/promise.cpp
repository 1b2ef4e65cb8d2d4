/*
 * Coroutines that end without awaiting anything, so an unset promise still returns a task.
 */
#include "foundation/common/promise.hpp"

namespace foundation {

engine::Task<bool> PromiseFallback<engine::Task<bool>>::Make() { co_return false; }

engine::Task<> PromiseFallback<engine::Task<>>::Make() { co_return; }

}  // namespace foundation
