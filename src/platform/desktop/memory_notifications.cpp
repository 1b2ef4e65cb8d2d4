/*
 * Keeps the pending list sorted by fire time, so Update only has to look at its front. Ids stay
 * unique because scheduling an id again replaces the earlier entry.
 */
#include "platform/desktop/memory_notifications.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

namespace platform {

void MemoryNotifications::Schedule(LocalNotification notification) {
  std::erase_if(pending_, [&](const auto& other) { return other.id == notification.id; });
  engine::log::Info("Notifications", "scheduled {} on {} at {}: {}", notification.id, notification.channel,
                    notification.fireAt, notification.title);
  // An equal fire time goes after those already there: with 10, 20, 20 pending, a new 20 goes in
  // last, so ties fire in the order they were scheduled.
  auto place = std::ranges::upper_bound(pending_, notification.fireAt, {}, &LocalNotification::fireAt);
  pending_.insert(place, std::move(notification));
}

void MemoryNotifications::Cancel(std::string_view id) {
  if (std::erase_if(pending_, [&](const auto& n) { return n.id == id; })) {
    engine::log::Info("Notifications", "cancelled {}", id);
  }
}

// A listener may schedule or cancel, so each due one is taken out before it is announced.
void MemoryNotifications::Update() {
  const int64_t now = clock_.UnixSeconds();
  while (!pending_.empty() && pending_.front().fireAt <= now) {
    auto due = std::move(pending_.front());
    pending_.erase(pending_.begin());
    engine::log::Info("Notifications", "fired {}: {}", due.id, due.title);
    fired.Invoke(due);
  }
}

}  // namespace platform
