// Event assets: one object that raisers and listeners both hold, so neither knows the other. The
// callbacks wired when the app is put together run first, then the runtime subscriptions in the order
// they were made; each subscription is one entry, so the same callback subscribed twice runs twice.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.hpp"

namespace foundation {

template <typename... Args>
class GenericEvent {
 public:
  using Listener = std::function<void(Args...)>;

  GenericEvent() = default;
  GenericEvent(const GenericEvent&) = delete;
  GenericEvent& operator=(const GenericEvent&) = delete;
  virtual ~GenericEvent() = default;

  // A callback that lives as long as the event, for wiring done once at start.
  void Wire(Listener listener) { wired_.push_back(std::move(listener)); }

  // Ends when the returned subscription is reset or destroyed.
  [[nodiscard]] engine::Subscription Subscribe(Listener listener) { return listeners_.Subscribe(std::move(listener)); }

  void Invoke(Args... args) const {
    for (const auto& listener : std::vector<Listener>(wired_)) listener(args...);
    listeners_.Invoke(args...);
  }

  bool HasListeners() const { return listeners_.ListenerCount() > 0; }
  size_t ListenerCount() const { return listeners_.ListenerCount(); }

 private:
  std::vector<Listener> wired_;
  engine::Event<Args...> listeners_;
};

// Calls the callback with the arguments when it is set; an empty one is skipped.
template <typename... Params, typename... Args>
void Fire(const std::function<void(Params...)>& callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

using SimpleEvent = GenericEvent<>;
using BoolEvent = GenericEvent<bool>;
using IntEvent = GenericEvent<int>;
using FloatEvent = GenericEvent<float>;
using StringEvent = GenericEvent<const std::string&>;
// A text and the callback that the listener calls when it is done with it.
using StringActionEvent = GenericEvent<const std::string&, const std::function<void()>&>;

}  // namespace foundation
