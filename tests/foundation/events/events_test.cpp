/*
 * Exercises the event layer: call order in game events, conditions over variables, the list of
 * running processes, and the main-thread dispatcher. Nothing here waits for real time: variable
 * changes are delivered by running the dispatcher's pending work, process expiry by advancing a
 * clock and stepping the routines, and queued actions by calling Update.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/log.hpp"
#include "engine/scene/routines.hpp"
#include "foundation/events/conditions.hpp"
#include "foundation/events/main_dispatcher.hpp"
#include "foundation/events/payloads.hpp"
#include "foundation/events/processes.hpp"

namespace foundation {
namespace {

// Wired callbacks run before subscriptions even when wired last. Subscribing the same callable
// twice makes two separate entries, so resetting one handle leaves the other active.
TEST(GameEventTest, WiredFirstThenSubscriptionsInOrderEachEntryOnce) {
  IntEvent event;
  std::vector<std::string> calls;
  auto twice = [&](int v) { calls.push_back("s" + std::to_string(v)); };
  auto first = event.Subscribe(twice);
  auto second = event.Subscribe(twice);
  event.Wire([&](int v) { calls.push_back("w" + std::to_string(v)); });
  event.Invoke(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"w3", "s3", "s3"}));
  second.Reset();
  calls.clear();
  event.Invoke(4);
  EXPECT_EQ(calls, (std::vector<std::string>{"w4", "s4"}));
  EXPECT_TRUE(event.HasListeners());
  first.Reset();
  // The wired callback is still in place, so HasListeners speaks of subscriptions only.
  EXPECT_FALSE(event.HasListeners());
}

TEST(GameEventTest, HighlightInvokeBuildsItsData) {
  HighlightObjectEvent event;
  HighlightData seen;
  auto s = event.Subscribe([&](const HighlightData& d) { seen = d; });
  event.Invoke({}, nullptr, true, 0.5f, true, false);
  EXPECT_TRUE(seen.addGraphicRaycaster);
  EXPECT_EQ(seen.opacity, 0.5f);
  EXPECT_TRUE(seen.instant);
  EXPECT_FALSE(seen.addGraphicRaycasterFader);
}

class ConditionsTest : public ::testing::Test {
 protected:
  engine::Dispatcher dispatcher;
  VariableRegistry registry{dispatcher};
  IntVariable a{registry, {"a", "a"}, 5};
  IntVariable b{registry, {"b", "b"}, 3};
  BoolVariable flag{registry, {"f", "f"}, false};
};

// With nothing to violate, "all met" holds, while "any met" needs at least one condition that
// holds.
TEST_F(ConditionsTest, EmptyListIsMetButHasNoneMet) {
  Conditions none;
  EXPECT_TRUE(none.ConditionsMet());
  EXPECT_FALSE(none.AnyConditionMet());
  EXPECT_FALSE(none.HasConditions());
}

// A comparison with a null variable counts as not met instead of failing. The list therefore
// passes over holds (5 > 3) and stops at missing, although isFalse after it is met.
TEST_F(ConditionsTest, FirstViolatedAndMissingVariables) {
  Condition_GreaterThan holds(&a, &b);
  Condition_GreaterThan missing(&a, nullptr);
  Condition_False isFalse(&flag);
  Conditions list({&holds, &missing, &isFalse});
  EXPECT_EQ(list.FirstViolated(), &missing);
  EXPECT_TRUE(list.AnyConditionMet());
  // The flag selects the right-hand side: while false, a is compared with b and 5 > 3 holds; once
  // true, the null variable is needed.
  Condition_GreaterThan_AB ab(&flag, &a, &b, nullptr);
  EXPECT_TRUE(ab.IsValid());
  flag.SetValue(true);
  EXPECT_FALSE(ab.IsValid());  // B is needed and missing
  EXPECT_FALSE(isFalse.IsValid());
}

// Starts as 5 <= 3, which is false. Raising b to 5 makes it 5 <= 5, so the callback runs once.
// After Disable, a change to a no longer reaches the callback.
TEST_F(ConditionsTest, ReactiveComparisonFollowsBothVariablesWhileEnabled) {
  ReactiveCondition_SimpleIntVariableComparison cond(ComparisonOperand::LessThanOrEqual, &a, &b);
  int changes = 0;
  auto s = cond.Subscribe([&] { ++changes; });
  cond.Enable();
  EXPECT_FALSE(cond.IsValid());
  b.SetValue(5);
  dispatcher.RunPending();
  EXPECT_TRUE(cond.IsValid());
  EXPECT_EQ(changes, 1);
  cond.Disable();
  a.SetValue(1);
  dispatcher.RunPending();
  EXPECT_EQ(changes, 1);
}

class ProcessesTest : public ::testing::Test {
 protected:
  // Fires the start event before each test; firing it again later empties the process list.
  void SetUp() override { start.Invoke(); }
  engine::Clock clock;
  engine::Routines routines{clock};
  SimpleEvent start;
  ProcessesVariable processes{start, routines};
};

// Each AddProcess makes its own hold, even under the same name, so one removal of 1 leaves the
// second win_screen hold standing.
TEST_F(ProcessesTest, HoldsReleaseOldestFirst) {
  processes.AddProcess("win_screen", 1);
  processes.AddProcess("win_screen", 1);
  processes.RemoveProcess("win_screen", 1);
  EXPECT_FALSE(processes.IsEmpty());
  processes.AddProcess("p", 3);
  processes.AddProcess("p", 2);
  // Removing 4 from holds of 3 and 2 uses up the 3 and takes 1 from the 2, leaving 1.
  processes.RemoveProcess("p", 4);  // the first hold goes, one of the second is left
  ASSERT_NE(processes.Find("p"), nullptr);
  EXPECT_EQ(processes.Find("p")->subprocesses.front().amount, 1);
  // Asking for more than is held simply ends the process; the surplus is not carried over.
  processes.RemoveProcess("p", 100);
  processes.RemoveProcess("win_screen", 1);
  EXPECT_TRUE(processes.IsEmpty());
}

// The three changes are the two additions and the removal of 0. An unknown name or a hash that
// matches no hold notifies nobody.
TEST_F(ProcessesTest, ChangeCallbacksAndHashes) {
  int changes = 0;
  auto s = processes.Subscribe([&] { ++changes; });
  processes.RemoveProcess("unknown", 1);
  EXPECT_EQ(changes, 0);
  processes.AddProcess("tutorial", 1, {}, "step");
  processes.AddProcess("tutorial", 1);
  processes.RemoveProcess("tutorial", 0);  // nothing subtracted, still told
  EXPECT_EQ(changes, 3);
  processes.RemoveProcessByHash("tutorial", "other");
  EXPECT_EQ(changes, 3);
  // Only the hold added with this hash goes; the one added without a hash remains.
  processes.RemoveProcessByHash("tutorial", "step");
  EXPECT_EQ(processes.Find("tutorial")->subprocesses.size(), 1u);
  start.Invoke();
  EXPECT_TRUE(processes.IsEmpty());
}

// The clock stands at 1.9 and then 2.1 seconds, on either side of the predicted 2.0. Subscribers
// must be told when the hold is dropped, since blocked changes only in their callback.
TEST_F(ProcessesTest, AHoldThatOutstaysItsPredictionIsDroppedWithAnError) {
  std::vector<std::string> errors;
  engine::log::SetSink([&](engine::Severity severity, std::string_view, std::string_view message) {
    if (severity == engine::Severity::Error) errors.emplace_back(message);
  });
  bool blocked = false;
  auto s = processes.Subscribe([&] { blocked = !processes.IsEmpty(); });
  processes.AddProcess("win_screen", 1, 2.0);
  processes.AddProcess("kept", 1, 2.0);
  // Released in time, so its prediction passing must not log a second error.
  processes.RemoveProcess("kept", 1);
  clock.Advance(1.9);
  routines.Step();
  EXPECT_TRUE(blocked);
  clock.Advance(0.2);
  routines.Step();
  // The sink refers to the local errors list, so it has to be detached before the test returns.
  engine::log::SetSink(nullptr);
  EXPECT_FALSE(blocked);
  EXPECT_EQ(errors, std::vector<std::string>{
                        "Process 'win_screen' still exists after its predicted duration and will be removed."});
}

// Action 2 queues 4 while the queue is being drained; it runs in the same Update, but behind 3,
// which was queued earlier. The back key comes after the whole queue, giving 5.
TEST(MainDispatcherTest, DrainsWhatTheDrainQueuesThenTheBackKey) {
  engine::Dispatcher queue;
  MainDispatcher dispatcher(queue);
  std::vector<int> order;
  // Joined at once, so action 1 is certain to be queued before the ones added below.
  std::thread([&] { dispatcher.RunOnMain([&] { order.push_back(1); }); }).join();
  dispatcher.RunOnMain([&] {
    order.push_back(2);
    dispatcher.RunOnMain([&] { order.push_back(4); });
  });
  dispatcher.RunOnMain([&] { order.push_back(3); });
  auto back = dispatcher.onBackPressed.Subscribe([&] { order.push_back(5); });
  EXPECT_TRUE(order.empty());
  dispatcher.Update(true);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5}));
  back.Reset();
  dispatcher.Update(true);  // nobody listens: nothing happens
  EXPECT_EQ(order.size(), 5u);
}

}  // namespace
}  // namespace foundation
