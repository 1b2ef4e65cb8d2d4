/*
 * Starts tweens on a node, advances the engine with RunFor and reads the node's transform at
 * chosen moments. Single tweens are checked for start values, loops and rotation, then sequences
 * for order, skipped entries and callbacks. The easing curves are tested on their own at the end.
 * Linear easing is set where a value halfway through is compared, so that elapsed time maps
 * directly to distance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/node_tweens.hpp"
#include "engine_fixture.hpp"

namespace engine {
namespace {

using TweenTest = testing::EngineTest;

TEST_F(TweenTest, ReadsItsStartWhenTheDelayEnds) {
  auto& node = Root().AddChild();
  tween::MoveLocalX(node, 10, 1.0f).Delay(0.5f).SetEase(Ease::Linear);
  RunFor(0.25);
  // The delay ends at 0.5 s with x at 5, so half of the one-second move gives 5 + (10 - 5) / 2 =
  // 7.5. A start read when the tween was made would give 5.
  node.SetLocalPosition({5, 0, 0});  // moved by something else while the tween waits
  RunFor(0.25);
  RunFor(0.5);
  EXPECT_NEAR(node.LocalPosition().x, 7.5f, 0.1f);
  // This runs to 1.6 s, past the end at 1.5 s, and x must stop on the target without overshooting.
  RunFor(0.6);
  EXPECT_FLOAT_EQ(node.LocalPosition().x, 10);
}

TEST_F(TweenTest, YoyoGoesThereAndBack) {
  auto& node = Root().AddChild();
  bool done = false;
  // Each direction counts as one loop of 0.1 s, so two loops end back at the start and completion
  // comes only after the way back.
  tween::MoveLocalY(node, 0.4f, 0.1f).Loops(2, LoopType::Yoyo).SetEase(Ease::InOutQuad).OnComplete([&] {
    done = true;
  });
  RunFor(0.1);
  EXPECT_NEAR(node.LocalPosition().y, 0.4f, 1e-4f);
  RunFor(0.1);
  EXPECT_TRUE(done);
  EXPECT_NEAR(node.LocalPosition().y, 0.0f, 1e-4f);
}

TEST_F(TweenTest, InfiniteRestartLoopsNeverComplete) {
  auto& node = Root().AddChild();
  bool done = false;
  tween::ScaleLocal(node, 3.0f, 0.75f).Loops(-1).OnComplete([&] { done = true; });
  // Four rounds of 0.75 s pass, and the tween must still be registered afterwards.
  RunFor(3.0);
  EXPECT_FALSE(done);
  EXPECT_EQ(engine.Tweens().Count(), 1u);
}

TEST_F(TweenTest, RotationTurnsTheShortWay) {
  auto& node = Root().AddChild();
  node.SetLocalEuler({0, 0, 350});
  tween::RotateLocal(node, {0, 0, 10}, 1.0f).SetEase(Ease::Linear);
  RunFor(0.5);
  // From 350 to 10 is 20 degrees through 0, so halfway reads 0. Blending the plain numbers would
  // give 180.
  EXPECT_NEAR(node.LocalEuler().z, 0, 0.5f);
}

TEST_F(TweenTest, ATurnByAnAngleTakesItsWholeTurns) {
  auto& node = Root().AddChild();
  tween::RotateLocalBy(node, {0, 0, 720}, 1.0f).SetEase(Ease::Linear);
  RunFor(0.25);
  // A quarter of 720 is 180, which may read as -180. A shortest-way turn would not move at all,
  // since 720 ends where it began.
  EXPECT_NEAR(std::abs(node.LocalEuler().z), 180, 1);
}

TEST_F(TweenTest, PunchReturnsToItsStart) {
  auto& node = Root().AddChild();
  // Starting from 1.5 shows that the punch returns to the scale it found and not to 1.
  node.SetLocalScale(1.5f);
  tween::PunchScale(node, {0.025f, 0.025f, 0}, 0.3f, 10, 1);
  RunFor(0.15);
  EXPECT_NE(node.LocalScale().x, 1.5f);
  RunFor(0.2);
  EXPECT_FLOAT_EQ(node.LocalScale().x, 1.5f);
  EXPECT_FLOAT_EQ(node.LocalScale().z, 1.5f);
}

TEST_F(TweenTest, SequencePlaysInOrderAndRunsCallbacksOnce) {
  auto& node = Root().AddChild();
  int calls = 0;
  Sequence sequence(node);
  // The x move fills 0 to 0.5 s, the callback comes at 0.5 s and the y move runs to 1 s. The
  // checks fall at 0.25, 0.75 and 1.25 s.
  sequence.Append(tween::MoveLocalX(node, 1, 0.5f).SetEase(Ease::Linear))
      .AppendCallback([&] { ++calls; })
      .Append(tween::MoveLocalY(node, 1, 0.5f).SetEase(Ease::Linear));
  RunFor(0.25);
  EXPECT_NEAR(node.LocalPosition().x, 0.5f, 0.05f);
  EXPECT_EQ(node.LocalPosition().y, 0);
  RunFor(0.5);
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(node.LocalPosition().y, 0.5f, 0.05f);
  RunFor(0.5);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(node.LocalPosition().y, 1);
}

TEST_F(TweenTest, SequenceSkipsKilledAndPausedEntries) {
  auto& node = Root().AddChild();
  Sequence sequence(node);
  auto killed = tween::MoveLocalX(node, 1, 0.5f);
  auto paused = tween::MoveLocalY(node, 1, 0.5f);
  sequence.Append(killed).Join(paused).Join(tween::MoveLocalZ(node, 1, 0.5f));
  // The handles still act on tweens already added to the sequence. Neither the killed nor the
  // paused entry may hold up the z move joined to them.
  killed.Kill();
  paused.Pause();
  RunFor(1.0);
  EXPECT_EQ(node.LocalPosition().x, 0);
  EXPECT_EQ(node.LocalPosition().y, 0);
  EXPECT_FLOAT_EQ(node.LocalPosition().z, 1);
}

TEST_F(TweenTest, EndlessLoopInASequencePlaysOnce) {
  auto& node = Root().AddChild();
  bool done = false;
  Sequence sequence(node);
  // Endless loops would keep the sequence from reaching its callback, so the entry counts as a
  // single pass and x stays at 1 afterwards.
  sequence.Append(tween::MoveLocalX(node, 1, 0.5f).Loops(-1)).AppendCallback([&] { done = true; });
  RunFor(0.75);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(node.LocalPosition().x, 1);
}

TEST(Ease, EndsAreFixed) {
  for (auto ease : {Ease::Linear, Ease::InOutSine, Ease::OutCirc, Ease::OutCubic, Ease::InOutQuad, Ease::OutBack,
                    Ease::OutBounce, Ease::OutElastic}) {
    // The ends are compared exactly, even for curves that overshoot on the way, so that an eased
    // value starts and finishes on its given values.
    EXPECT_EQ(Evaluate(ease, 0), 0);
    EXPECT_EQ(Evaluate(ease, 1), 1);
  }
  EXPECT_NEAR(Evaluate(Ease::InOutSine, 0.5f), 0.5f, 1e-6f);
}

}  // namespace
}  // namespace engine
