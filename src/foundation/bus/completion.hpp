// A value that arrives later, awaited by one task: the bridge from a callback to a coroutine. The
// waiting task resumes inside the call that sets the value.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace foundation {

template <typename T>
class Completion {
 public:
  void Set(T value) {
    if (state_->value || state_->error) return;
    state_->value.emplace(std::move(value));
    Resume();
  }
  void Fail(std::exception_ptr error) {
    if (state_->value || state_->error) return;
    state_->error = std::move(error);
    Resume();
  }
  bool Done() const { return state_->value || state_->error; }

  auto operator co_await() const {
    struct Awaiter {
      std::shared_ptr<State> state;
      bool await_ready() const { return state->value || state->error; }
      void await_suspend(std::coroutine_handle<> waiting) { state->waiting = waiting; }
      T await_resume() {
        if (state->error) std::rethrow_exception(state->error);
        return std::move(*state->value);
      }
    };
    return Awaiter{state_};
  }

 private:
  struct State {
    std::optional<T> value;
    std::exception_ptr error;
    std::coroutine_handle<> waiting;
  };
  void Resume() {
    if (auto waiting = std::exchange(state_->waiting, {})) waiting.resume();
  }
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace foundation
