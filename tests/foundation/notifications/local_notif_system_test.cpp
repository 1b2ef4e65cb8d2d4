/*
 * Checks the notifications that are scheduled when the app goes to the background and withdrawn
 * when it returns or starts again. Features register factories, and each factory is asked at the
 * moment of leaving whether it has something to schedule. The ids of what was scheduled are kept
 * in a registry variable, so they can be saved and used by a later run. A simulated clock and an
 * in-memory notification centre let the tests move time by hand; notifications fire when Update is
 * called after the clock has advanced.
 */
#include <gtest/gtest.h>

#include "engine/core/dispatcher.hpp"
#include "foundation/notifications/local_notif_system.hpp"
#include "foundation/storage/storage_system.hpp"
#include "foundation/ui/analytics_recorder.hpp"
#include "platform/desktop/memory_notifications.hpp"
#include "platform/preferences_store.hpp"

namespace foundation {
namespace {

class LocalNotifSystemTest : public ::testing::Test {
 protected:
  // A feature whose warning is due only while `due` holds, an hour after leaving.
  void AddWarning(const std::string& title) {
    // The title is captured by value because the factory runs at a later EnterBackground, when the
    // parameter is gone. The flag is read through the fixture at that time, so a test can change
    // it after registering.
    system.AddManagedNotification([this, title]() -> std::optional<ManagedLocalNotification> {
      if (!due) return std::nullopt;
      return ManagedLocalNotification{title, "body", 3600, ""};
    });
  }
  std::vector<std::string> PendingTitles() const {
    std::vector<std::string> titles;
    for (const auto& n : notifications.Pending()) titles.push_back(n.title);
    return titles;
  }

  engine::Dispatcher dispatcher;
  VariableRegistry registry{dispatcher};
  // The fraction of a second is there to show that fire times count from the whole second.
  platform::SimulatedWallClock clock{1'800'000'000.75};
  platform::MemoryNotifications notifications{clock};
  testing::RecordedAnalytics analytics;
  LocalNotifSystem system{notifications, clock, registry, analytics.shortcuts};
  bool due = true;
};

TEST_F(LocalNotifSystemTest, LeavingSchedulesEachDueNotificationOnTheManagedChannel) {
  AddWarning("first");
  AddWarning("second");
  system.EnterBackground();
  ASSERT_EQ(notifications.Pending().size(), 2u);
  const auto& first = notifications.Pending()[0];
  EXPECT_EQ(first.title, "first");
  EXPECT_EQ(first.body, "body");
  EXPECT_EQ(first.channel, "managed");
  EXPECT_EQ(first.largeIcon, "icon_large");
  EXPECT_EQ(first.smallIcon, "icon_small");
  // From the whole second of leaving.
  EXPECT_EQ(first.fireAt, 1'800'000'000 + 3600);
  // Ids count up from 1 in the order in which the factories were added.
  EXPECT_EQ(system.ManagedNotificationIds(), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(analytics.recorder.events.back().first, "managed_notifications_scheduled");
}

TEST_F(LocalNotifSystemTest, ANotificationFiresAfterItsDelayUnlessTheAppCameBack) {
  AddWarning("warning");
  system.EnterBackground();
  int fired = 0;
  auto subscription = notifications.fired.Subscribe([&](const platform::LocalNotification&) { ++fired; });
  // The app leaves at 1800000000.75 and the notification is due at 1800003600. After 3598 seconds
  // the clock reads 1800003598.75, too early; two more bring it to 1800003600.75, which is past
  // the time.
  clock.Advance(3598);
  notifications.Update();
  EXPECT_EQ(fired, 0);
  clock.Advance(2);
  notifications.Update();
  EXPECT_EQ(fired, 1);

  system.EnterBackground();
  clock.Advance(1800);
  system.ReturnFromBackground();
  // The second notification was due 3600 seconds after the second leaving, and the clock is now
  // 5400 seconds past it. The count stays at one because the return withdrew it.
  clock.Advance(3600);
  notifications.Update();
  EXPECT_EQ(fired, 1);
}

TEST_F(LocalNotifSystemTest, AFactoryWithNothingDueSchedulesNothing) {
  AddWarning("warning");
  due = false;
  system.EnterBackground();
  EXPECT_TRUE(notifications.Pending().empty());
  EXPECT_TRUE(system.ManagedNotificationIds().empty());
}

TEST_F(LocalNotifSystemTest, LeavingTwiceSchedulesTwiceAndTheReturnCancelsAll) {
  AddWarning("warning");
  system.EnterBackground();
  // Leaving again without a return does not replace the first set: the ids run on to 2, and the
  // return has to withdraw both.
  system.EnterBackground();
  EXPECT_EQ(PendingTitles(), (std::vector<std::string>{"warning", "warning"}));
  EXPECT_EQ(system.ManagedNotificationIds(), (std::vector<std::string>{"1", "2"}));
  system.ReturnFromBackground();
  EXPECT_TRUE(notifications.Pending().empty());
  EXPECT_TRUE(system.ManagedNotificationIds().empty());
}

TEST_F(LocalNotifSystemTest, AStartWithdrawsWhatTheLastRunLeftScheduled) {
  platform::MemoryPreferencesStore saved;
  {
    // A run that schedules its warning and is killed while away, its progress saved.
    VariableRegistry lastRun{dispatcher};
    LocalNotifSystem last{notifications, clock, lastRun, analytics.shortcuts};
    StorageSystem storage{saved};
    storage.AddGroup(lastRun);
    storage.Load();
    last.AddManagedNotification([] { return ManagedLocalNotification{"warning", "body", 3600, ""}; });
    // The block ends without ReturnFromBackground, so the notification outlives its system in the
    // shared notification centre. What remains of the run is the id that SaveNow writes.
    last.EnterBackground();
    ASSERT_TRUE(storage.SaveNow());
  }
  ASSERT_EQ(notifications.Pending().size(), 1u);
  VariableRegistry nextRun{dispatcher};
  LocalNotifSystem next{notifications, clock, nextRun, analytics.shortcuts};
  StorageSystem storage{saved};
  storage.AddGroup(nextRun);
  // Loading comes after the system is built over the registry, so the saved ids reach its
  // variable; AppStarted then needs them to know what to withdraw.
  storage.Load();
  EXPECT_EQ(next.ManagedNotificationIds(), (std::vector<std::string>{"1"}));
  next.AppStarted();
  EXPECT_TRUE(notifications.Pending().empty());
  EXPECT_TRUE(next.ManagedNotificationIds().empty());
  int fired = 0;
  auto subscription = notifications.fired.Subscribe([&](const platform::LocalNotification&) { ++fired; });
  clock.Advance(7200);
  notifications.Update();
  EXPECT_EQ(fired, 0);
}

TEST_F(LocalNotifSystemTest, ResetDropsTheFactories) {
  AddWarning("warning");
  system.Reset();
  // The flag still says a warning is due, so the empty list below shows that the factory itself is
  // gone.
  system.EnterBackground();
  EXPECT_TRUE(notifications.Pending().empty());
}

}  // namespace
}  // namespace foundation
