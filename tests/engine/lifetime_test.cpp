// What happens to tweens, routines, subscriptions and tasks whose owner is destroyed while they run.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/event.hpp"
#include "engine/task/task.hpp"
#include "engine/tween/node_tweens.hpp"
#include "engine_fixture.hpp"

namespace engine {
namespace {

using LifetimeTest = testing::EngineTest;

// Gives the tests a component that holds a subscription and can be ticked by a task.
class Counter : public Component {
 public:
  int ticks = 0;
  Subscription subscription;

  // The wait is bound to the owner's lifetime, so this never runs on a destroyed owner.
  static Task<> CountEveryFrame(Handle<Counter> self, CancellationToken token) {
    while (true) {
      // The loop has no other exit: cancelling the token ends the task at this wait, before self
      // is used again.
      co_await NextFrame(token);
      ++self->ticks;
    }
  }
};

TEST_F(LifetimeTest, TweenOfADestroyedNodeStopsWithoutCompleting) {
  auto& node = Root().AddChild("tile");
  bool completed = false;
  tween::MoveLocal(node, {10, 0, 0}, 1.0f).OnComplete([&] { completed = true; });
  RunFor(0.5);
  node.Destroy();
  RunFor(1.0);
  EXPECT_FALSE(completed);
  // The tween is also removed from the list, not only silenced.
  EXPECT_EQ(engine.Tweens().Count(), 0u);
}

TEST_F(LifetimeTest, RoutineOfADestroyedOwnerNeverCalls) {
  auto& node = Root().AddChild("owner");
  int calls = 0;
  engine.GetRoutines().Every(node, 0.1, [&] { ++calls; });
  // Calls fall due at 0.1 and 0.2 s, so two have been made.
  RunFor(0.25);
  EXPECT_EQ(calls, 2);
  node.Destroy();
  RunFor(1.0);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(engine.GetRoutines().Count(), 0u);
}

TEST_F(LifetimeTest, RoutineBoundToANodeEndsWhenItIsDeactivated) {
  auto& node = Root().AddChild("effect");
  int calls = 0;
  // The binding is what ends the routine here, as the node is only deactivated and still exists.
  engine.GetRoutines().Every(node, 0.1, [&] { ++calls; }, {.boundTo = &node});
  RunFor(0.15);
  node.SetActive(false);
  RunFor(1.0);
  EXPECT_EQ(calls, 1);
}

TEST_F(LifetimeTest, SubscriptionEndsWithItsOwnerAndOutlivesItsEvent) {
  Event<int> event;
  auto& node = Root().AddChild("listener");
  auto& counter = node.Add<Counter>();
  int seen = 0;
  counter.subscription = event.Subscribe([&](int v) { seen += v; });
  event.Invoke(2);
  node.Destroy();
  // Destruction completes at the end of a frame, so the component and its subscription go here.
  Frames(1);
  event.Invoke(5);
  EXPECT_EQ(seen, 2);
  EXPECT_EQ(event.ListenerCount(), 0u);

  // The other way round: the event goes first, the subscription later.
  Subscription orphan;
  {
    Event<> shortLived;
    orphan = shortLived.Subscribe([] {});
  }
  // The event is already gone, so the reset must not reach into it.
  orphan.Reset();
}

TEST_F(LifetimeTest, UnsubscribingDuringInvokeSkipsTheRemovedListener) {
  Event<> event;
  Subscription second;
  int secondCalls = 0;
  // The first listener removes the second while the event is going through its list. The second is
  // still ahead and must be passed over.
  auto first = event.Subscribe([&] { second.Reset(); });
  second = event.Subscribe([&] { ++secondCalls; });
  event.Invoke();
  EXPECT_EQ(secondCalls, 0);
}

TEST_F(LifetimeTest, ListenerMayDestroyTheEventItHears) {
  auto event = std::make_unique<Event<>>();
  int laterCalls = 0;
  // Destroying the event is not unsubscribing: the invoke under way outlives it and still calls
  // the later listener.
  auto first = event->Subscribe([&] { event.reset(); });
  auto second = event->Subscribe([&] { ++laterCalls; });
  event->Invoke();
  EXPECT_FALSE(event);
  EXPECT_EQ(laterCalls, 1);
}

TEST_F(LifetimeTest, TaskBoundToItsOwnerStopsWhenTheOwnerIsDestroyed) {
  auto& node = Root().AddChild("ticker");
  auto& counter = node.Add<Counter>();
  // The token ties the detached task to the component; nothing else holds on to it.
  Counter::CountEveryFrame(counter, counter.LifetimeToken()).Detach();
  Frames(3);
  EXPECT_EQ(counter.ticks, 3);
  node.Destroy();
  Frames(3);
  // The counter is gone by now, so the test asks for waiting tasks and does not read the ticks.
  EXPECT_EQ(engine.Frames().Pending(), 0u);
}

TEST_F(LifetimeTest, KillWithCompleteJumpsToTheEndValue) {
  auto& node = Root().AddChild("tile");
  // The delay of 0.5 s is not over after two frames, so this tween has not begun to move when it
  // is killed.
  tween::MoveLocal(node, {4, 0, 0}, 1.0f).Delay(0.5f);
  tween::ScaleLocal(node, 2.0f, 1.0f);
  Frames(2);
  // Returns how many tweens were killed. Completing applies the end value even to the one still in
  // its delay.
  EXPECT_EQ(engine.Tweens().Kill(node, true), 2);
  EXPECT_FLOAT_EQ(node.LocalPosition().x, 4);
  EXPECT_FLOAT_EQ(node.LocalScale().x, 2);
}

}  // namespace
}  // namespace engine
