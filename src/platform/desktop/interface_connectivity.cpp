// The desktop's connectivity: a network interface other than loopback that is up and running.
#include <ifaddrs.h>
#include <net/if.h>

#include "platform/connectivity.hpp"

namespace platform {
namespace {

bool NonLoopbackInterfaceUp() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool up = false;
  for (ifaddrs* entry = list; entry && !up; entry = entry->ifa_next) {
    const unsigned flags = entry->ifa_flags;
    up = entry->ifa_addr && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
  }
  freeifaddrs(list);
  return up;
}

class InterfaceConnectivity final : public Connectivity {
 public:
  InterfaceConnectivity() { Recheck(); }

 protected:
  bool Detect() override { return NonLoopbackInterfaceUp(); }
};

}  // namespace

std::unique_ptr<Connectivity> MakeInterfaceConnectivity() { return std::make_unique<InterfaceConnectivity>(); }

}  // namespace platform
