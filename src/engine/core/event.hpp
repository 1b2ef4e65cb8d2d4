// Events that call every listener at once, and the subscriptions that end a listener's interest.
// A Subscription unsubscribes when destroyed, so a listener owned by an object ends with it; an
// event that dies first leaves its subscriptions harmless.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
  Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, {})) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      cancel_ = std::exchange(other.cancel_, {});
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  void Reset() {
    if (auto cancel = std::exchange(cancel_, {})) cancel();
  }
  bool Active() const { return static_cast<bool>(cancel_); }

 private:
  std::function<void()> cancel_;
};

// Many subscriptions held together, ended together: a widget clears it when it deactivates.
class Subscriptions {
 public:
  void Add(Subscription subscription) { list_.push_back(std::move(subscription)); }
  Subscriptions& operator+=(Subscription subscription) {
    Add(std::move(subscription));
    return *this;
  }
  void Clear() { list_.clear(); }
  bool Empty() const { return list_.empty(); }

 private:
  std::vector<Subscription> list_;
};

template <typename... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  [[nodiscard]] Subscription Subscribe(Listener listener) {
    auto id = state_->nextId++;
    state_->listeners.push_back({id, std::make_shared<Listener>(std::move(listener))});
    std::weak_ptr<State> weak = state_;
    return Subscription([weak, id] {
      if (auto state = weak.lock()) std::erase_if(state->listeners, [id](auto& l) { return l.id == id; });
    });
  }

  // Calls every listener subscribed when the call starts and still subscribed when its turn comes.
  // A listener may destroy the event itself, so the call holds its own share of the state.
  void Invoke(Args... args) const {
    auto state = state_;
    auto snapshot = state->listeners;
    for (auto& entry : snapshot) {
      if (std::ranges::any_of(state->listeners, [&](auto& l) { return l.id == entry.id; })) (*entry.listener)(args...);
    }
  }

  size_t ListenerCount() const { return state_->listeners.size(); }

 private:
  struct Entry {
    unsigned long id;
    std::shared_ptr<Listener> listener;
  };
  struct State {
    std::vector<Entry> listeners;
    unsigned long nextId = 1;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
