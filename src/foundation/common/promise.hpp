// One-slot promises: a component lends a function to another through a shared asset, and the other
// side calls it when it needs the answer, as the start-up lends its matchmaking check to the home
// screen's triggers. A promise without a function logs and answers with a neutral value.
#pragma once

#include <functional>

#include "engine/core/log.hpp"
#include "engine/task/task.hpp"

namespace foundation {

template <typename T>
struct PromiseFallback {
  static T Make() { return T{}; }
};
template <>
struct PromiseFallback<engine::Task<bool>> {
  // An already finished task answering false.
  static engine::Task<bool> Make();
};
template <>
struct PromiseFallback<engine::Task<>> {
  static engine::Task<> Make();
};

template <typename T>
class GenericPromise {
 public:
  // The last function set wins; replacing one is logged, since two lenders is a wiring fault.
  void Set(std::function<T()> newFunc) {
    if (func) engine::log::Error("Core", "The func was already initialized");
    func = std::move(newFunc);
  }
  T Get() const {
    if (!func) {
      engine::log::Error("Core", "The func is not initialized");
      return PromiseFallback<T>::Make();
    }
    return func();
  }
  bool IsInitialized() const { return static_cast<bool>(func); }

  std::function<T()> func;
};

using AwaitableBoolPromise = GenericPromise<engine::Task<bool>>;
using AwaitablePromise = GenericPromise<engine::Task<>>;

}  // namespace foundation
