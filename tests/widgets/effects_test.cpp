/*
 * Plays the visual effects on nodes for measured stretches of time and checks position, scale,
 * angle, alpha or sprite at chosen moments. Each test is a timeline: a RunFor carries on from
 * where the one before it ended, so changing one wait shifts the checks after it. Some effects are
 * started by an explicit Activate or a tap, some run once their node is live, and those under
 * `content` begin when the home state is activated.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/render/particle_system.hpp"
#include "widget_fixture.hpp"
#include "widgets/effects/interval_effects.hpp"
#include "widgets/effects/motion_effects.hpp"
#include "widgets/effects/screen_effects.hpp"

namespace widgets {
namespace {

using EffectsTest = testing::WidgetTest;

// A node with a picture on it, since the blink both moves the node and fades its image.
engine::Node& Shine(engine::Node& parent) {
  auto& node = parent.AddChild("shine");
  node.Add<engine::Image>();
  return node;
}

TEST_F(EffectsTest, ABlinkSweepsEveryCycleWhileActiveAndFinishesItsSweepWhenStopped) {
  auto& node = Shine(*canvas);
  // The blink is set up while its node is inactive, so isActive is already true when the node
  // comes alive.
  node.SetActive(false);
  auto& blink = node.Add<ButtonBlink>();
  blink.isActive = true;
  node.SetActive(true);
  auto& image = *node.Get<engine::Image>();
  Step();
  // Strictly between the two ends; a finished sweep rests at exactly 400 and is not midway.
  auto midway = [&] { return node.LocalPosition().x > -400 && node.LocalPosition().x < 400; };
  RunFor(0.95);
  EXPECT_EQ(node.LocalPosition().x, 0) << "a second's wait first";
  RunFor(0.3);
  EXPECT_TRUE(midway());
  EXPECT_GT(image.color.a, 0);
  EXPECT_LT(image.color.a, 1);
  RunFor(0.3);
  EXPECT_FLOAT_EQ(node.LocalPosition().x, 400);
  EXPECT_FLOAT_EQ(image.color.a, 0);

  // So far 0.95 + 0.3 + 0.3 = 1.55 s have run, and the first sweep was seen midway at 1.25 s.
  // Running 6.2 s more reaches 7.75 s, the same point of the sweep one cycle later.
  RunFor(6.5 - 1.55 + 1.25);  // the next sweep, 6.5 s after the first
  EXPECT_TRUE(midway());
  blink.Deactivate();
  RunFor(0.3);
  EXPECT_FLOAT_EQ(node.LocalPosition().x, 400) << "the sweep under way finishes";
  RunFor(8);
  EXPECT_FLOAT_EQ(node.LocalPosition().x, 400) << "and no other starts";
  // Between sweeps the node rests at 400 too, so the position alone cannot tell a stopped cycle
  // from a waiting one.
  EXPECT_FALSE(blink.CycleRunning());

  // The argument is the wait before the sweep; 0 skips the usual second, so 0.3 s later the node
  // is on its way.
  blink.Activate(0);
  RunFor(0.3);
  EXPECT_LT(node.LocalPosition().x, 400) << "asked once, it sweeps once more";
}

TEST_F(EffectsTest, APopUpWithoutItsPictureEndsItsCycleUntouched) {
  auto& bare = canvas->AddChild("bare");
  auto& effect = bare.Add<ScaleUpBetweenInterval>(engine.GetRandom());
  Step();
  // The node has no picture, so the effect must give up before it starts a tween or touches the
  // scale.
  effect.Activate(0);
  RunFor(0.1);
  EXPECT_EQ(engine.Tweens().CountOf(bare), 0);
  EXPECT_EQ(bare.LocalScale(), glm::vec3(1));

  auto& label = AddLabel(*canvas, "text");
  auto& text = label.GetNode().Add<ScaleUpTextBetweenInterval>(engine.GetRandom());
  Step();
  // The text variant scales the node and fades the label through its Effects colour. Both are well
  // under way after 0.4 s and back near zero after 2.4 s.
  text.Activate(0);
  RunFor(0.4);
  EXPECT_GT(label.GetNode().LocalScale().x, 0.2f);
  EXPECT_GT(label.Effects().color.a, 0.2f);
  RunFor(2);
  EXPECT_LT(label.GetNode().LocalScale().x, 0.01f) << "grown and shrunk back";
  EXPECT_LT(label.Effects().color.a, 0.01f) << "faded in and out";
}

TEST_F(EffectsTest, AClickDipsTheButtonAndBringsItBack) {
  auto& button = AddButton(*canvas, "play", {0, 0});
  // The button's own squash is turned off so that the dip measured below comes from the punch
  // component.
  button.squash = false;
  button.GetNode().Add<ButtonOnClickPunchScale>();
  Step();
  Tap(Screen({0, 0}));
  RunFor(0.05);
  EXPECT_LT(button.GetNode().LocalScale().x, 0.9f);
  RunFor(0.2);
  EXPECT_FLOAT_EQ(button.GetNode().LocalScale().x, 1);
}

TEST_F(EffectsTest, BobbingMovesOneAxisAndSwayingTurnsAboutTheStartingAngle) {
  auto& node = canvas->AddChild("domino");
  node.SetLocalPosition({5, 7, 9});
  node.SetLocalEuler({0, 30, 0});
  // The bob's limits are absolute: y starts at 7 yet peaks at 10 and bottoms at -10. The sway is
  // relative to the starting angle of 30, so 20 degrees either way gives 50 and 10.
  auto& bob = node.Add<SmoothMoveEffect>(-10.0f, 10.0f);
  auto& sway = node.Add<SmoothRotationEffect>();
  sway.axis = EAxis::Y;
  sway.deltaAngle = 20;
  Step();
  // One frame is taken off because the Step above has already run it.
  RunFor(0.5 - 1.0 / 60);  // a quarter of the two-second cycle: the top of each swing
  EXPECT_NEAR(node.LocalPosition().y, 10, 0.1f);
  EXPECT_EQ(glm::vec2(node.LocalPosition().x, node.LocalPosition().z), glm::vec2(5, 9));
  EXPECT_NEAR(node.LocalEuler().y, 50, 0.2f);
  // Half a cycle further on, both swings are at their lowest point.
  RunFor(1);
  EXPECT_NEAR(node.LocalPosition().y, -10, 0.1f);
  EXPECT_NEAR(node.LocalEuler().y, 10, 0.2f);
  EXPECT_NEAR(node.LocalEuler().x, 0, 0.01f);
  EXPECT_FLOAT_EQ(bob.CurrentPosition(), node.LocalPosition().y);
}

TEST_F(EffectsTest, ASpriteLoopShowsItsFramesInTurnAndNothingWithoutFrames) {
  auto frame = [](uint16_t page) {
    engine::SpriteFrame sprite;
    sprite.page = page;
    return sprite;
  };
  for (size_t count : {0u, 1u, 3u}) {
    auto& node = canvas->AddChild("bird");
    // Page 99 is in none of the lists, so seeing it means the image was left alone.
    auto& image = node.Add<engine::Image>(frame(99));
    std::vector<engine::SpriteFrame> sprites;
    for (size_t i = 0; i < count; ++i) sprites.push_back(frame(static_cast<uint16_t>(i)));
    auto& animation = node.Add<SpriteAnimation>(sprites, engine.GetRandom());
    Step();
    std::set<uint16_t> shown;
    for (int i = 0; i < 20; ++i) {
      // Each wait is a little longer than 1/15 s, so the samples drift through the loop and 20 of
      // them meet all three frames.
      RunFor(1.0 / 15 + 0.02);
      shown.insert(image.sprite.page);
    }
    // With no sprites the image still shows its own page 99, so one page is seen for a count of 0
    // as well as for 1.
    EXPECT_EQ(shown.size(), std::max<size_t>(count, 1)) << count << " frames";
    if (count == 0) EXPECT_EQ(image.sprite.page, 99);
    if (count == 1) EXPECT_EQ(image.sprite.page, 0);
    EXPECT_LT(animation.Index(), std::max<size_t>(count, 1));
  }
}

TEST_F(EffectsTest, APopInSkipsHiddenChildrenWithoutAGapInItsDelays) {
  auto& list = content->AddChild("list");
  list.Add<UI_ContentScaleEffect>(list);
  std::vector<engine::Node*> rows;
  for (int i = 0; i < 4; ++i) rows.push_back(&list.AddChild("row"));
  rows[1]->SetActive(false);
  Step();
  home.Activate();
  EXPECT_FLOAT_EQ(rows[0]->LocalScale().x, 0.1f);
  EXPECT_FLOAT_EQ(rows[1]->LocalScale().x, 1) << "hidden: left alone";
  // The shown rows start 0.05 s apart: row 0 at once, row 2 after 0.05 s, row 3 after 0.1 s. At
  // 0.09 s row 2 is growing and row 3 still waits.
  RunFor(0.09);
  EXPECT_GT(rows[2]->LocalScale().x, 0.2f);
  EXPECT_FLOAT_EQ(rows[3]->LocalScale().x, 0.1f) << "the third shown row starts after 0.1 s";
  // At 0.14 s row 3 has begun. Had the hidden row taken a turn, row 3 would wait until 0.15 s and
  // still be at 0.1.
  RunFor(0.05);
  EXPECT_GT(rows[3]->LocalScale().x, 0.1f);
  RunFor(0.2);
  EXPECT_FLOAT_EQ(rows[3]->LocalScale().x, 1);
}

TEST_F(EffectsTest, ARowOfDominoesStandsWithTheLastTippedOver) {
  auto& row = content->AddChild("row");
  std::vector<engine::Node*> tiles;
  for (int i = 0; i < 4; ++i) tiles.push_back(&row.AddChild("tile"));
  row.Add<DominoesEffectComponent>(tiles);
  Step();
  home.Activate();
  EXPECT_EQ(tiles[2]->LocalPosition(), glm::vec3(0, 0, 120));
  // 270 is the same turn as -90, read as a positive angle.
  EXPECT_NEAR(tiles[2]->LocalEuler().x, 270, 0.01f);
  EXPECT_EQ(tiles[3]->LocalPosition(), glm::vec3(0, -2.7f, 449));
  const glm::quat tipped = engine::QuatFromEuler({-110, 0, 0});
  // A quaternion and its negative describe the same rotation, so the dot product may be 1 or -1.
  // Comparing rotations also avoids Euler angles, which can be written in several ways for one
  // pose.
  EXPECT_NEAR(std::abs(glm::dot(tiles[3]->LocalRotation(), tipped)), 1, 1e-4);
}

}  // namespace
}  // namespace widgets
