/*
 * Turns the registered factories into pending platform notifications when the app leaves the
 * foreground, and cancels them when it returns or starts. The link between the two is the stored
 * list of ids: scheduling adds to it, withdrawing cancels what it holds and empties it, and new
 * ids are computed from it. The list must therefore name whatever is still pending.
 */
#include "foundation/notifications/local_notif_system.hpp"

#include <algorithm>
#include <charconv>

#include "engine/core/log.hpp"
#include "platform/notifications.hpp"
#include "platform/wall_clock.hpp"

namespace foundation {

LocalNotifSystem::LocalNotifSystem(platform::Notifications& notifications, const platform::WallClock& clock,
                                   VariableRegistry& registry, CustomAnalyticsShortcuts& analytics)
    : notifications_(notifications),
      clock_(clock),
      analytics_(analytics),
      managedNotificationIds_(registry, {"managed_notification_ids", "managed_notification_ids"}, {}) {}

void LocalNotifSystem::EnterBackground() {
  int scheduled = 0;
  for (const auto& factory : factories_) {
    auto notification = factory();
    if (!notification) {
      engine::log::Info("Notifications", "A managed notification is not due");
      continue;
    }
    Schedule(*notification);
    ++scheduled;
  }
  // Sent even when no factory had anything due, with an amount of 0.
  analytics_.LogEvent("managed_notifications_scheduled", {{"amount", scheduled}});
}

void LocalNotifSystem::Schedule(const ManagedLocalNotification& notification) {
  std::string id = std::to_string(NextId());
  // The fire time is the clock's present second plus the delay, so it counts from this call and
  // not from registration.
  notifications_.Schedule({.id = id,
                           .channel = kChannel,
                           .title = notification.title,
                           .body = notification.message,
                           .fireAt = clock_.UnixSeconds() + notification.delay,
                           .data = notification.data,
                           .smallIcon = kSmallIcon,
                           .largeIcon = kLargeIcon});
  // Added before the next factory is asked, since `NextId` looks only at this list; otherwise two
  // notifications of one pass would share an id.
  managedNotificationIds_.Add(std::move(id));
}

void LocalNotifSystem::WithdrawManaged() {
  for (const auto& id : managedNotificationIds_.Value()) notifications_.Cancel(id);
  managedNotificationIds_.Clear();
}

int64_t LocalNotifSystem::NextId() const {
  int64_t largest = 0;
  for (const auto& id : managedNotificationIds_.Value()) {
    int64_t value = 0;
    std::from_chars(id.data(), id.data() + id.size(), value);
    // An id that doesn't start with a number leaves `value` at 0 and so has no effect. Held ids
    // "3" and "7" give 8; an empty list gives 1.
    largest = std::max(largest, value);
  }
  return largest + 1;
}

}  // namespace foundation
