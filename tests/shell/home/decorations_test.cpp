/*
 * Runs home's moving decorations frame by frame: a die turned by finger and by phone tilt, birds
 * sent across the sky, and drifting clouds. The die tests feed touches and accelerometer readings
 * in, step the engine, and compare the die's rotation and momentum with values worked out from its
 * own settings. The sky tests give each flight fixed end points and a duration, so a position can
 * be predicted from the time elapsed.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/image.hpp"
#include "engine/scene/camera.hpp"
#include "shell/home/dice_controller.hpp"
#include "shell/home/home_fixture.hpp"
#include "shell/home/sky_decorations.hpp"

namespace shell {
namespace {

// Reports whatever reading a test last stored. The starting value points straight down the y axis
// and serves as the steady position.
class TiltedPhone final : public platform::Accelerometer {
 public:
  bool Available() const override { return true; }
  glm::vec3 Acceleration() const override { return reading; }
  glm::vec3 reading{0, -1, 0};
};

// A die in the middle of a screen of its own, seen by the camera that the board uses.
class DieTest : public testing::HomeTest {
 protected:
  DieTest() {
    auto& view = Root().AddChild("camera").Add<engine::Camera>();
    engine::ui::ScreenMetrics metrics;
    view.SetScreenSize(metrics.pixels);
    view.SetOrthographicSize(metrics.OrthographicSize());
    camera = &view;
    auto& screen = widgets::Add(*canvas, "home", widgets::Place::Fill());
    auto& content = widgets::Add(screen, "Content", widgets::Place::Fill());
    // The collider box runs from -1 to 1 and the cube is scaled by 66, so the die spans 132 units,
    // the same as the place it sits in.
    auto& cube = widgets::Add(content, "die", widgets::Place::Centre({0, 0}, {132, 132})).AddChild("cube");
    cube.SetLocalScale(66);
    cube.Add<engine::BoxCollider>().box = {glm::vec3(-1), glm::vec3(1)};
    die = &cube.Add<UI_DiceController>(UI_DiceController::Parts{engine.GetInput(), view, *events, &phone});
    // With no idle spin, whatever turning a test sees comes from a finger or from the tilt.
    die->defaultRotation = glm::vec3(0);
    // Ties the screen to the home state, so leaving home for the shop reaches the die as its
    // screen closing.
    screen.Add<foundation::UIBehaviour>(ui, std::vector<const foundation::UIStateBase*>{&home},
                                        foundation::InstantTransition());
    Open(home);
    // Touches start at the die's own centre on the screen, taken after home has opened.
    at = camera->WorldToScreen(cube.WorldPosition());
  }

  glm::quat Turn() const { return die->GetNode().WorldRotation(); }
  // The product is the turn that leads from a to b, so the result is the size of that turn in
  // degrees, whatever its axis.
  static float Angle(glm::quat a, glm::quat b) { return glm::degrees(glm::angle(glm::inverse(a) * b)); }
  void Press() {
    engine.GetInput().Press(0, at);
    Step(1);
  }
  // The finger's position adds up over calls, so each call is one frame's movement, and Release
  // lets go where the last move ended.
  void MoveBy(glm::vec2 step) {
    at += step;
    engine.GetInput().Move(0, at);
    Step(1);
  }
  void Release() {
    engine.GetInput().Release(0, at);
    Step(1);
  }

  TiltedPhone phone;
  engine::Camera* camera = nullptr;
  UI_DiceController* die = nullptr;
  glm::vec2 at{0};
};

TEST_F(DieTest, AtRestWithNoIdleSpinAndASteadyPhoneItDoesNotTurn) {
  auto before = Turn();
  RunFor(1);
  EXPECT_EQ(Turn(), before);
  EXPECT_EQ(die->GetRotation(1.0f / 60), glm::vec3(0));
}

TEST_F(DieTest, AFlickCoastsAndSlowsButAFingerHeldStillHoldsIt) {
  Press();
  ASSERT_TRUE(die->IsDragging());
  for (int i = 0; i < 5; ++i) MoveBy({30, 0});
  // After five moves of 30 pixels the momentum is that of one move, 30 times the drag, and not 150
  // times: it follows the latest frame and does not add up.
  EXPECT_FLOAT_EQ(die->Momentum().x, 30 * die->rotationForceDrag);
  // Held still, the finger stops the die; tilting the phone meanwhile moves nothing.
  Step(1);
  auto held = Turn();
  phone.reading = {0.4f, -0.9f, 0};
  Step(10);
  EXPECT_EQ(Turn(), held);
  EXPECT_EQ(die->Momentum(), glm::vec3(0));
  // The phone goes back to its steady reading first, so that tilt adds nothing to the coasting
  // measured below.
  phone.reading = {0, -1, 0};

  // A fast flick, let go: the die coasts on, a little slower each frame.
  for (int i = 0; i < 3; ++i) MoveBy({40, 0});
  Release();
  const float flick = 40 * die->rotationForceDrag;
  // Release has already run one frame, so these 29 make the 30 that the loop below works out.
  Step(29);
  float expected = flick;
  // Each frame takes away a sixtieth of the deceleration times what is left, so the loss shrinks
  // along with the momentum. The loop has to go frame by frame as the die does.
  for (int i = 0; i < 30; ++i) expected -= expected * die->deceleration / 60;
  EXPECT_NEAR(die->Momentum().x, expected, flick * 0.01f);
  auto before = Turn();
  Step(1);
  expected -= expected * die->deceleration / 60;
  EXPECT_NEAR(Angle(before, Turn()), expected, 0.05f) << "a turn of what is left of the flick";
}

TEST_F(DieTest, ATiltTurnsItAndSettles) {
  phone.reading = {0.1f, -1, 0};
  Step(1);
  auto tipped = Turn();
  // The identity rotation stands for the untouched die, which works because the idle spin is off.
  EXPECT_GT(Angle(glm::quat(1, 0, 0, 0), tipped), 1.0f);
  RunFor(10);
  EXPECT_LT(glm::length(die->TiltMomentum()), 1e-3f) << "the push dies away";
}

TEST_F(DieTest, TouchesThatAControlOrAPopupTakesDoNotReachIt) {
  auto& cover = widgets::Add(*canvas, "cover", widgets::Place::Fill());
  // The image gives the cover something for a touch to land on, in front of the die.
  cover.Add<engine::Image>();
  Press();
  EXPECT_FALSE(die->IsDragging());
  Release();
  cover.Destroy();
  // A frame passes after the cover is destroyed, before the next press looks for what lies under
  // the finger.
  Step(1);
  Press();
  EXPECT_TRUE(die->IsDragging());
  Release();
}

TEST_F(DieTest, ItTurnsOnBrieflyAfterHomeClosesAndGoesOnIfHomeComesBack) {
  shop.Activate();
  RunFor(UI_DiceController::kStopDelay / 2);
  EXPECT_TRUE(die->Turning());
  home.Activate();
  // Twice the delay is more than enough for the first stop to have struck, had coming back home
  // not cancelled it.
  RunFor(UI_DiceController::kStopDelay * 2);
  EXPECT_TRUE(die->Turning()) << "the stop was called off";
  shop.Activate();
  RunFor(UI_DiceController::kStopDelay * 2);
  EXPECT_FALSE(die->Turning());
}

class SkyTest : public testing::HomeTest {
 protected:
  // A bird starts hidden, so when it turns active it was the controller that sent it. It crosses
  // from x -600 to 600 in the given time.
  engine::Node& Bird(float seconds) {
    auto& bird = widgets::Add(*flock, "bird", widgets::Place::Centre({0, 0}, {100, 80}));
    bird.Add<engine::Image>();
    bird.Add<BirdFlight>(glm::vec3(-600, 0, 0), glm::vec3(600, 0, 0), seconds);
    bird.SetActive(false);
    return bird;
  }

  engine::Node* flock = &widgets::Add(*canvas, "birds", widgets::Place::Fill());
};

TEST_F(SkyTest, ABirdStillFlyingIsNotSentAgain) {
  auto& bird = Bird(5);
  // The sky is hidden while the controller is added, so its intervals are set before it starts.
  // Equal limits leave nothing to chance in the pause.
  flock->SetActive(false);
  auto& birds = flock->Add<UI_HomeBirdsController>(std::vector<engine::Node*>{&bird}, engine.GetRandom());
  birds.minInterval = birds.maxInterval = 1;
  flock->SetActive(true);
  RunFor(1.05);
  ASSERT_TRUE(bird.ActiveSelf());
  // Each turn comes a pause and a second after the last: at 3 s and 5 s, while it still flies.
  float x = bird.LocalPosition().x;
  // Six seconds of frames outlast the five-second flight, so the loop ends by the break when the
  // bird lands. A restart would throw x back to -600 and fail the assertion inside.
  for (int i = 0; i < 6 * 60; ++i) {
    Step(1);
    if (!bird.ActiveSelf()) break;
    ASSERT_GT(bird.LocalPosition().x, x) << "the flight was not started over";
    x = bird.LocalPosition().x;
  }
  // The bird covers 1200 units in 300 frames, about 4 a frame, so the last position seen lies well
  // within 30 of the end.
  EXPECT_NEAR(x, 600, 30);
  EXPECT_FALSE(bird.ActiveSelf()) << "it lands out of sight";
  RunFor(2);
  EXPECT_TRUE(bird.ActiveSelf()) << "the next turn sends it again";

  flock->SetActive(false);
  EXPECT_FALSE(bird.ActiveSelf()) << "hiding the sky grounds every bird";
  EXPECT_FALSE(birds.RoutineRunning());
}

TEST_F(SkyTest, ACloudThatDisablesOnTargetMakesOnePass) {
  const glm::vec3 start{-100, 0, 0}, respawn{-700, 0, 0}, target{700, 0, 0};
  auto& once = widgets::Add(*canvas, "once", widgets::Place::Centre({0, 0}, {100, 60}));
  // The first pass goes from start to target, 800 units in 2 seconds, so after one second the
  // cloud is at -100 + 400 = 300. Later passes begin at the respawn point and cover 1400 units in
  // the same time.
  once.Add<UI_Clouds>(start, respawn, target, 2, true);
  auto& looping = widgets::Add(*canvas, "looping", widgets::Place::Centre({0, 0}, {100, 60}));
  looping.Add<UI_Clouds>(start, respawn, target, 2);
  Step(1);
  EXPECT_NEAR(once.LocalPosition().x, start.x, 15);
  RunFor(1);
  EXPECT_NEAR(once.LocalPosition().x, 300, 20) << "a linear drift";
  RunFor(1.1);
  EXPECT_FALSE(once.ActiveSelf());
  // The cloud is left at the respawn point when it switches off, yet showing it again begins from
  // the start point, as the last check proves.
  EXPECT_EQ(once.LocalPosition(), respawn);
  EXPECT_TRUE(looping.ActiveSelf());
  EXPECT_NEAR(looping.LocalPosition().x, -700 + 1400 * 0.1 / 2, 40) << "again, from the respawn point";

  once.SetActive(true);
  Step(1);
  EXPECT_NEAR(once.LocalPosition().x, start.x, 15) << "shown again, from the start";
}

}  // namespace
}  // namespace shell
