// Loads by key that several tasks may ask for at the same time: the first asker's load runs, the
// others await its end instead of starting their own, and a result that came is kept, so that it is
// never loaded twice. A load that answers nothing is not kept: the next asker tries again.
#pragma once

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/task/task.hpp"
#include "foundation/bus/completion.hpp"

namespace foundation {

template <typename T>
class LoadOnce {
 public:
  using Load = std::function<engine::Task<std::optional<T>>()>;

  engine::Task<std::optional<T>> Get(std::string key, Load load) {
    if (const T* held = Held(key)) co_return *held;
    if (auto running = running_.find(key); running != running_.end()) {
      Completion<std::optional<T>> answer;
      running->second->push_back(answer);
      co_return co_await answer;
    }
    auto waiting = std::make_shared<Waiting>();
    running_.emplace(key, waiting);
    std::optional<T> result;
    try {
      result = co_await load();
    } catch (...) {
      // A cancelled or failed load fails its waiters too, and the next asker starts afresh.
      running_.erase(key);
      for (auto& answer : *waiting) answer.Fail(std::current_exception());
      throw;
    }
    running_.erase(key);
    if (result) held_.insert_or_assign(key, *result);
    for (auto& answer : *waiting) answer.Set(result);
    co_return result;
  }

  const T* Held(const std::string& key) const {
    const auto found = held_.find(key);
    return found != held_.end() ? &found->second : nullptr;
  }
  bool Running(const std::string& key) const { return running_.contains(key); }

 private:
  using Waiting = std::vector<Completion<std::optional<T>>>;
  std::map<std::string, T> held_;
  std::map<std::string, std::shared_ptr<Waiting>> running_;
};

}  // namespace foundation
