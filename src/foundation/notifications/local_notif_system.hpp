// Managed local notifications: a feature registers a factory once, and every time the app goes to the
// background each factory is asked for a notification, computed from the state of that moment. All of
// them are withdrawn when the app comes back or starts again, so a managed notification never fires
// while it is open.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/bus/analytics.hpp"
#include "foundation/variables/collection_serializers.hpp"

namespace platform {
class Notifications;
class WallClock;
}  // namespace platform

namespace foundation {

struct ManagedLocalNotification {
  std::string title;
  std::string message;
  int delay = 0;     // seconds from scheduling until it fires
  std::string data;  // handed back when the notification opens the app; empty for none
};

class LocalNotifSystem {
 public:
  using Factory = std::function<std::optional<ManagedLocalNotification>()>;

  static constexpr const char* kChannel = "managed";
  static constexpr const char* kLargeIcon = "icon_large";
  static constexpr const char* kSmallIcon = "icon_small";

  LocalNotifSystem(platform::Notifications& notifications, const platform::WallClock& clock, VariableRegistry& registry,
                   CustomAnalyticsShortcuts& analytics);

  // Registering the same feature twice asks it twice.
  void AddManagedNotification(Factory factory) { factories_.push_back(std::move(factory)); }
  void EnterBackground();
  void ReturnFromBackground() { WithdrawManaged(); }
  // Once the saved ids have loaded at start: what the last run scheduled before it was closed or
  // killed is withdrawn too, since the app is open again.
  void AppStarted() { WithdrawManaged(); }
  void Reset() { factories_.clear(); }

  const std::vector<std::string>& ManagedNotificationIds() const { return managedNotificationIds_.Value(); }

 private:
  void Schedule(const ManagedLocalNotification& notification);
  void WithdrawManaged();
  // One past the largest id still held, so no new notification replaces a pending one.
  int64_t NextId() const;

  platform::Notifications& notifications_;
  const platform::WallClock& clock_;
  CustomAnalyticsShortcuts& analytics_;
  std::vector<Factory> factories_;
  StringArrayVariable managedNotificationIds_;
};

}  // namespace foundation
