// Task<T>: a coroutine that starts at once and runs to its first wait. Whoever awaits it gets its
// value or its error. Dropping a Task does not stop the coroutine: it runs on to its end, and an
// error that nobody collected is logged (a cancellation only at debug level).
#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/task/cancellation.hpp"

namespace engine {

template <typename T = void>
class Task;

namespace detail {

void ReportUnobserved(std::exception_ptr error);

struct PromiseBase {
  std::coroutine_handle<> continuation;
  std::exception_ptr error;
  bool observed = false;
  int references = 1;  // the running coroutine itself; each Task adds one

  std::suspend_never initial_suspend() noexcept { return {}; }
  void unhandled_exception() noexcept { error = std::current_exception(); }

  ~PromiseBase() {
    if (error && !observed) ReportUnobserved(error);
  }
};

template <typename Promise>
void Release(std::coroutine_handle<Promise> handle) {
  if (--handle.promise().references == 0) handle.destroy();
}

template <typename Promise>
struct FinalAwaiter {
  bool await_ready() noexcept { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> handle) noexcept {
    auto next = std::exchange(handle.promise().continuation, {});
    Release(handle);
    return next ? next : std::noop_coroutine();
  }
  void await_resume() noexcept {}
};

template <typename T>
struct Promise : PromiseBase {
  std::optional<T> value;
  Task<T> get_return_object();
  FinalAwaiter<Promise> final_suspend() noexcept { return {}; }
  template <typename U>
  void return_value(U&& result) {
    value.emplace(std::forward<U>(result));
  }
};

template <>
struct Promise<void> : PromiseBase {
  Task<void> get_return_object();
  FinalAwaiter<Promise> final_suspend() noexcept { return {}; }
  void return_void() {}
};

}  // namespace detail

template <typename T>
class [[nodiscard]] Task {
 public:
  using promise_type = detail::Promise<T>;
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle handle) : handle_(handle) { ++handle_.promise().references; }
  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  bool Done() const { return !handle_ || handle_.done(); }
  bool Failed() const { return handle_ && handle_.done() && handle_.promise().error; }

  // Lets the coroutine run on alone; its error, if any, is logged.
  void Detach() { Reset(); }

  auto operator co_await() noexcept {
    struct Awaiter {
      Handle handle;
      bool await_ready() const noexcept { return !handle || handle.done(); }
      void await_suspend(std::coroutine_handle<> awaiting) noexcept { handle.promise().continuation = awaiting; }
      T await_resume() {
        if (!handle) throw std::logic_error("awaited an empty task (moved from or never started)");
        auto& promise = handle.promise();
        promise.observed = true;
        if (promise.error) std::rethrow_exception(promise.error);
        if constexpr (!std::is_void_v<T>) return std::move(*promise.value);
      }
    };
    return Awaiter{handle_};
  }

 private:
  void Reset() {
    if (handle_) detail::Release(std::exchange(handle_, {}));
  }
  Handle handle_;
};

namespace detail {
template <typename T>
Task<T> Promise<T>::get_return_object() {
  return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}
inline Task<void> Promise<void>::get_return_object() {
  return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}
}  // namespace detail

}  // namespace engine
