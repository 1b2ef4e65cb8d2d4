/*
 * Passes each connectivity change on through the dispatcher; the posted task looks the object up
 * by handle, so a change still queued at destruction is dropped.
 */
#include "foundation/remote/internet_reachability.hpp"

namespace foundation {

InternetReachability::InternetReachability(platform::Connectivity& connectivity, engine::Dispatcher& dispatcher)
    : connectivity_(connectivity), dispatcher_(dispatcher) {
  changed_ = connectivity_.changed.Subscribe([this](bool online) {
    engine::Handle<InternetReachability> self(this);
    dispatcher_.Post([self, online] {
      if (auto* reachability = self.Get()) reachability->onInternetConnectionChanged.Invoke(online);
    });
  });
}

}  // namespace foundation
