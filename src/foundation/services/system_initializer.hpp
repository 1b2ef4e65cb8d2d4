// Brings up the app's systems at start: each after the systems it depends on, between the analytics
// events "loading_start" and "loading_end", and then tells everyone that the main systems are up.
// Lazy systems start in the next dispatcher drain and raise their own event, so they never hold up
// the first frame.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/bus/analytics.hpp"
#include "foundation/events/game_event.hpp"
#include "foundation/events/main_dispatcher.hpp"

namespace foundation {

class SystemInitializer {
 public:
  using Id = size_t;

  SystemInitializer(CustomAnalyticsShortcuts& analytics, MainDispatcher& dispatcher)
      : analytics_(analytics), dispatcher_(dispatcher) {}

  // `dependsOn` lists systems added before; a system may not depend on a lazy one unless it is lazy too.
  Id Add(std::string name, std::function<void()> initialize, std::vector<Id> dependsOn = {}, bool lazy = false);

  // Brings up the main systems now and queues the lazy ones.
  void Start();

  const std::vector<std::string>& StartedInOrder() const { return started_; }

  SimpleEvent mainSystemsInitialized;
  SimpleEvent lazySystemsInitialized;

 private:
  struct Entry {
    std::string name;
    std::function<void()> initialize;
    std::vector<Id> dependsOn;
    bool lazy;
    bool started = false;
  };
  void Bring(Id id);
  void StartAll(bool lazy);

  CustomAnalyticsShortcuts& analytics_;
  MainDispatcher& dispatcher_;
  std::vector<Entry> systems_;
  std::vector<std::string> started_;
};

}  // namespace foundation
