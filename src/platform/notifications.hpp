// Local notifications: reminders the device shows at a set time, such as a league penalty coming.
// Scheduling an id again replaces the earlier one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

struct LocalNotification {
  std::string id;
  std::string channel;
  std::string title;
  std::string body;
  int64_t fireAt = 0;  // Unix seconds
  std::string data;    // handed back to the game when the player opens it
  std::string smallIcon;
  std::string largeIcon;
};

class Notifications {
 public:
  virtual ~Notifications() = default;
  virtual void Schedule(LocalNotification notification) = 0;
  virtual void Cancel(std::string_view id) = 0;
};

}  // namespace platform
