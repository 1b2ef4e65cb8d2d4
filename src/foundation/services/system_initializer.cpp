/*
 * Keeps systems in the order they were added and starts them in two passes over that list, the
 * main ones at once and the lazy ones from a dispatcher callback.
 */
#include "foundation/services/system_initializer.hpp"

#include <stdexcept>

namespace foundation {

SystemInitializer::Id SystemInitializer::Add(std::string name, std::function<void()> initialize,
                                             std::vector<Id> dependsOn, bool lazy) {
  for (Id dependency : dependsOn) {
    // Only earlier systems can be named, so the order can never form a circle.
    if (dependency >= systems_.size()) throw std::logic_error(name + " depends on a system not yet added");
    // Bring starts dependencies whatever their lazy flag, so a lazy one here would be pulled into
    // the main pass.
    if (systems_[dependency].lazy && !lazy) throw std::logic_error(name + " depends on a lazy system");
  }
  systems_.push_back({std::move(name), std::move(initialize), std::move(dependsOn), lazy});
  return systems_.size() - 1;
}

void SystemInitializer::Bring(Id id) {
  auto& entry = systems_[id];
  if (entry.started) return;
  for (Id dependency : entry.dependsOn) Bring(dependency);
  // Once this is set, a later Bring of the same id returns early, so initialize does not run
  // twice.
  entry.started = true;
  if (entry.initialize) entry.initialize();
  started_.push_back(entry.name);
}

void SystemInitializer::StartAll(bool lazy) {
  for (Id id = 0; id < systems_.size(); ++id) {
    if (systems_[id].lazy == lazy) Bring(id);
  }
}

void SystemInitializer::Start() {
  analytics_.LogEvent("loading_start");
  StartAll(false);
  analytics_.LogEvent("loading_end");
  mainSystemsInitialized.Invoke();
  dispatcher_.RunOnMain([this] {
    StartAll(true);
    lazySystemsInitialized.Invoke();
  });
}

}  // namespace foundation
