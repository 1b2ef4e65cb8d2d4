/*
 * Exercises the small device services: connectivity, local notifications, haptics and the review
 * prompt. Most of them announce through events, so the tests subscribe, drive the service and
 * compare the collected list, where order and repeats both count. Time and the device's state are
 * faked and change only when a test changes them. Subscriptions are kept in a local so that they
 * last as long as the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "platform/connectivity.hpp"
#include "platform/desktop/event_review_prompt.hpp"
#include "platform/desktop/memory_notifications.hpp"
#include "platform/haptics.hpp"

namespace platform {
namespace {

// Changing device alone has no effect on Online; the value is read through Detect when the base
// class looks again.
class FakeConnectivity final : public Connectivity {
 public:
  bool device = false;

 protected:
  bool Detect() override { return device; }
};

TEST(ConnectivityTest, OverrideWinsAndChangesAreAnnouncedOnce) {
  FakeConnectivity connectivity;
  std::vector<bool> changes;
  auto subscription = connectivity.changed.Subscribe([&](bool online) { changes.push_back(online); });
  connectivity.device = true;
  EXPECT_FALSE(connectivity.Online());  // not looked at yet
  connectivity.CameBack();
  connectivity.Recheck();
  EXPECT_TRUE(connectivity.Online());
  connectivity.SetOverride(false);
  connectivity.device = false;
  // The visible state is already false, so nothing is announced. The two calls below announce
  // true, then false again, because without the override the device's own state shows.
  connectivity.Recheck();  // the device went off too, but the override already said so
  connectivity.SetOverride(true);
  connectivity.SetOverride(std::nullopt);
  EXPECT_EQ(changes, (std::vector<bool>{true, false, true, false}));
}

TEST(ConnectivityTest, DesktopLooksAtTheInterfacesWithoutFailing) {
  // The real state depends on the machine, so only overridden answers are checked, including that
  // Recheck does not drop the override.
  auto connectivity = MakeInterfaceConnectivity();
  connectivity->SetOverride(true);
  EXPECT_TRUE(connectivity->Online());
  connectivity->SetOverride(false);
  connectivity->Recheck();
  EXPECT_FALSE(connectivity->Online());
}

TEST(NotificationsTest, FireInTimeOrderOnceAndRespectReplaceAndCancel) {
  SimulatedWallClock clock(1000);
  MemoryNotifications notifications(clock);
  std::vector<std::string> fired;
  auto subscription = notifications.fired.Subscribe([&](const LocalNotification& n) { fired.push_back(n.id); });
  notifications.Schedule({.id = "late", .fireAt = 1300});
  notifications.Schedule({.id = "early", .fireAt = 1500});
  notifications.Schedule({.id = "early", .fireAt = 1100});  // replaces the one before
  // Due at 1050, before the clock's later 1400, so only Cancel keeps it from firing.
  notifications.Schedule({.id = "gone", .fireAt = 1050});
  notifications.Cancel("gone");
  notifications.Update();
  EXPECT_TRUE(fired.empty());
  clock.Advance(400);
  // At 1400 both remaining entries are due, 1100 before 1300 although "late" was scheduled first.
  // Had the entry for 1500 not been replaced, "early" would be missing. The second Update must
  // fire nothing again.
  notifications.Update();
  notifications.Update();
  EXPECT_EQ(fired, (std::vector<std::string>{"early", "late"}));
  EXPECT_TRUE(notifications.Pending().empty());
}

TEST(NotificationsTest, AListenerMayScheduleWhileOneFires) {
  SimulatedWallClock clock(0);
  MemoryNotifications notifications(clock);
  int count = 0;
  auto subscription = notifications.fired.Subscribe([&](const LocalNotification& n) {
    // Reuses the id from inside the event. If Update removed the fired entry by id only after the
    // listeners ran, this new one would be lost.
    if (++count == 1) notifications.Schedule({.id = n.id, .fireAt = 10});
  });
  // A time equal to the clock counts as due, while the 10 set by the listener has to wait.
  notifications.Schedule({.id = "daily", .fireAt = 0});
  notifications.Update();
  EXPECT_EQ(count, 1);
  ASSERT_EQ(notifications.Pending().size(), 1u);
  clock.Advance(10);
  notifications.Update();
  EXPECT_EQ(count, 2);
}

TEST(HapticsTest, DesktopWithoutDevicesLogsEachPattern) {
  std::vector<std::string> lines;
  engine::log::SetThreshold(engine::Severity::Debug);
  engine::log::SetSink([&](engine::Severity, std::string_view channel, std::string_view message) {
    if (channel == "Haptics") lines.emplace_back(message);
  });
  {
    auto haptics = MakeSdlHaptics();
    EXPECT_FALSE(haptics->Supported());
    haptics->Play(HapticPreset::Selection);
    haptics->Play(HapticPreset::SoftImpact);
  }
  // The sink refers to the local list, so it must be removed before the test returns. The
  // threshold is global too and would otherwise stay at Debug for later tests.
  engine::log::SetSink({});
  engine::log::SetThreshold(engine::Severity::Info);
  EXPECT_EQ(lines, (std::vector<std::string>{"selection", "soft_impact"}));
}

TEST(ReviewPromptTest, DesktopAsksThroughAnEvent) {
  EventReviewPrompt prompt;
  int asked = 0;
  auto subscription = prompt.requested.Subscribe([&] { ++asked; });
  // Asks through the base class, so the event must be reached by way of the interface.
  ReviewPrompt& service = prompt;
  service.Ask();
  EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace platform
