/*
 * Drives the tapping hand and the mascot on real nodes in stepped engine time and checks what
 * shows: position, opacity, scale and tilt, and how often the completion callback ran. Tests
 * advance the engine with Step or RunFor and look at chosen moments, so a check depends on the
 * time used up by those before it in the same test. Mascot tests set the figure's switches first,
 * then step once and call Activated.
 */
#include <gtest/gtest.h>

#include "engine/scene/math.hpp"
#include "widget_fixture.hpp"
#include "widgets/tutorial/tutorial_figures.hpp"

namespace widgets {
namespace {

class TutorialFiguresTest : public testing::WidgetTest {
 protected:
  // Activates the node and steps once, so a test gets a hand that has already been through a
  // frame.
  UI_TapHandEffect& Hand() {
    auto& hand = BuildTapHand(*canvas);
    hand.GetNode().SetActive(true);
    Step();
    return hand;
  }
  // Searches depth first, starting with the node itself, and returns the first match in child
  // order or null.
  static engine::Node* Find(engine::Node& node, std::string_view name) {
    if (node.Name() == name) return &node;
    for (size_t i = 0; i < node.ChildCount(); ++i) {
      if (auto* found = Find(node.Child(i), name)) return found;
    }
    return nullptr;
  }
  static float Alpha(UI_TapHandEffect& hand) { return hand.GetNode().Get<engine::Image>()->color.a; }
  // Brings the angle into a range around zero, so a slight turn the other way compares as a small
  // negative number: 352 becomes -8.
  static float Tilt(engine::Node& node) {
    float z = engine::EulerFromQuat(node.LocalRotation()).z;
    return z > 180 ? z - 360 : z;
  }
};

TEST_F(TutorialFiguresTest, APlainTapPlaysOneCycleAfterItsDelaysAndCompletesOnce) {
  auto& hand = Hand();
  int completed = 0;
  // With a start delay of 0.5 s and an end delay of 0.25 s, the checks below fall at 1.0, 1.5, 2.0
  // and 2.3 s. The callback has to come between the last two.
  hand.ShowEffect({1, 2, 0}, [&] { ++completed; }, 0, 0.5f, 0.25f);
  EXPECT_LT(glm::distance(hand.GetNode().WorldPosition(), glm::vec3(1, 2, 0)), 1e-4f);
  EXPECT_FLOAT_EQ(Alpha(hand), 0);
  EXPECT_FLOAT_EQ(hand.GetNode().LocalScale().x, 1.3f);
  RunFor(0.5 + 0.5);
  EXPECT_NEAR(Alpha(hand), 1, 0.05) << "arrived after the start delay";
  EXPECT_NEAR(hand.GetNode().LocalScale().x, 1, 0.02);
  EXPECT_NEAR(Tilt(hand.GetNode()), 0, 0.5);
  RunFor(0.5);
  EXPECT_NEAR(Alpha(hand), 0, 0.05) << "faded where it touched";
  RunFor(0.5);
  EXPECT_NEAR(hand.GetNode().LocalScale().x, 1.3f, 0.02);
  EXPECT_EQ(completed, 0) << "the end delay still runs";
  RunFor(0.3);
  EXPECT_EQ(completed, 1);
  // Three more seconds are longer than the whole first run, so a second cycle would show up as a
  // second completion.
  RunFor(3);
  EXPECT_EQ(completed, 1);
}

TEST_F(TutorialFiguresTest, APressAndHoldLoopsForEverHoldsAndStopsSilentlyWithTheHand) {
  auto& hand = Hand();
  // A place away from the origin makes it visible whether the zero position passed below moves the
  // hand.
  hand.GetNode().SetWorldPosition({3, -1, 0});
  int completed = 0;
  hand.ShowEffectAlternative({0, 0, 0}, [&] { ++completed; }, -1, 0, 0);
  EXPECT_LT(glm::distance(hand.GetNode().WorldPosition(), glm::vec3(3, -1, 0)), 1e-4f)
      << "a zero position keeps its place";
  Step();
  EXPECT_NEAR(Alpha(hand), 0.3f, 0.05) << "the press starts half seen";
  RunFor(0.75);
  EXPECT_NEAR(Alpha(hand), 1, 0.02) << "and holds";
  EXPECT_NEAR(hand.GetNode().LocalScale().x, 1, 0.02);
  RunFor(0.75);
  EXPECT_NEAR(Alpha(hand), 0.3f, 0.05);
  EXPECT_NEAR(Tilt(hand.GetNode()), -8, 1);
  RunFor(10);
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(hand.Running());
  hand.GetNode().SetActive(false);
  Step();
  EXPECT_FALSE(hand.Running());
  EXPECT_EQ(completed, 0);
}

TEST_F(TutorialFiguresTest, TheHandTakesItsSortingOrderAfterAMoment) {
  auto& hand = Hand();
  UI_TapHandEffect::SetSortingOrder(&hand, 6).Detach();
  // The order is still unset at 0.1 s and must be there at 0.2 s, which brackets the wait.
  RunFor(0.1);
  EXPECT_FALSE(hand.GetNode().SortingOrder());
  RunFor(0.1);
  EXPECT_EQ(hand.GetNode().SortingOrder(), 6);
}

TEST_F(TutorialFiguresTest, TheMascotBlinksAndWavesUntilBlinkingIsSwitchedOff) {
  auto& mascot = BuildMascot(*canvas, Place::Centre({0, 0}, {240, 340}), engine.GetRandom());
  mascot.isShortCongratActive = false;
  Step();
  mascot.Activated();
  auto* open = Find(mascot.GetNode(), "eyes_open");
  auto* closed = Find(mascot.GetNode(), "eyes_closed");
  auto* arm = Find(mascot.GetNode(), "arm");
  ASSERT_TRUE(open && closed && arm);
  EXPECT_FLOAT_EQ(open->GroupAlpha(), 1);
  EXPECT_FLOAT_EQ(closed->GroupAlpha(), 0);
  bool blinked = false, waved = false;
  // Looks at every frame, since closed eyes could open again between two distant checks. Both
  // flags stay true once set, so the blink and the wave need not peak in the same frame.
  for (int frame = 0; frame < 6 * 60; ++frame) {
    Step();
    blinked = blinked || closed->GroupAlpha() > 0.9f;
    waved = waved || std::abs(Tilt(*arm)) < 20;
  }
  EXPECT_TRUE(blinked);
  EXPECT_TRUE(waved) << "the arm rises as the eyes close";
  EXPECT_TRUE(mascot.Blinking());
  mascot.isBlinkingActive = false;
  EXPECT_TRUE(mascot.Blinking()) << "the routine ends at its next wake-up, not at once";
  RunFor(8);
  EXPECT_FALSE(mascot.Blinking());
  EXPECT_FLOAT_EQ(open->GroupAlpha(), 1);
}

TEST_F(TutorialFiguresTest, TheMascotCheersNowAndThenAndACheeringMascotOnlyCheers) {
  auto& mascot = BuildMascot(*canvas, Place::Centre({0, 0}, {240, 340}), engine.GetRandom());
  mascot.isBlinkingActive = false;
  Step();
  mascot.Activated();
  EXPECT_FALSE(mascot.Cheering());
  RunFor(9.1);
  EXPECT_TRUE(mascot.Cheering()) << "between 6 and 9 s";
  // This check comes at 12.4 s, after the end of even a cheer that began at 9 s and lasted 3 s.
  RunFor(3.3);
  EXPECT_FALSE(mascot.Cheering()) << "for 3 s";

  auto& cheering = BuildMascot(*canvas, Place::Centre({0, 0}, {240, 340}), engine.GetRandom());
  cheering.character = TutorialCharacterController::EChar::Congratulations;
  Step();
  cheering.Activated();
  EXPECT_TRUE(cheering.Cheering());
  EXPECT_FALSE(Find(cheering.GetNode(), "default_character")->ActiveSelf());
  EXPECT_FALSE(cheering.Blinking());
  // Far longer than the other mascot's 3 s cheer, so a cheer that ended by itself would be
  // noticed.
  RunFor(20);
  EXPECT_TRUE(cheering.Cheering());
}

}  // namespace
}  // namespace widgets
