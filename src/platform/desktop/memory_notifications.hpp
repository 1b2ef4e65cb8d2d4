// The desktop's notifications: kept in memory and logged. While the app runs, Update raises `fired`
// for each one whose time has come, earliest first, and forgets it.
#pragma once

#include <vector>

#include "engine/core/event.hpp"
#include "platform/notifications.hpp"
#include "platform/wall_clock.hpp"

namespace platform {

class MemoryNotifications final : public Notifications {
 public:
  explicit MemoryNotifications(const WallClock& clock) : clock_(clock) {}

  void Schedule(LocalNotification notification) override;
  void Cancel(std::string_view id) override;
  void Update();

  const std::vector<LocalNotification>& Pending() const { return pending_; }

  engine::Event<const LocalNotification&> fired;

 private:
  const WallClock& clock_;
  std::vector<LocalNotification> pending_;  // in order of fire time
};

}  // namespace platform
