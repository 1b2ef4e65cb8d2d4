// Whether the game may count on the network, over the platform's connectivity. Changes reach the
// listeners on the main thread, a dispatcher pass after the platform noticed them.
#pragma once

#include "engine/core/dispatcher.hpp"
#include "engine/core/event.hpp"
#include "engine/core/handle.hpp"
#include "platform/connectivity.hpp"

namespace foundation {

class InternetReachability : public engine::Trackable {
 public:
  InternetReachability(platform::Connectivity& connectivity, engine::Dispatcher& dispatcher);

  bool hasInternet() const { return connectivity_.Online(); }
  // On coming back from the background the device is asked again.
  void CameBack() { connectivity_.CameBack(); }

  engine::Event<bool> onInternetConnectionChanged;

 private:
  platform::Connectivity& connectivity_;
  engine::Dispatcher& dispatcher_;
  engine::Subscription changed_;
};

}  // namespace foundation
