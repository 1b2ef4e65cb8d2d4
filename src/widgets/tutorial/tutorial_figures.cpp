#include "widgets/tutorial/tutorial_figures.hpp"

#include "widgets/art.hpp"

namespace widgets {
namespace {

// The shoulder of the waving arm on the mascot's picture, from its centre.
constexpr glm::vec2 kShoulder{-88, 0};
// The arm's pivot at its shoulder end, near the bottom of its picture.
constexpr glm::vec2 kArmPivot{0.5f, 0.08f};
// The arm hangs down and out at rest, and the wave lifts it straight up.
constexpr float kArmRest = TutorialCharacterArmMove::kRaisedAngle;
constexpr float kArmSway = 8;
constexpr float kArmSwaySeconds = 2.4f;

engine::Node& Layer(engine::Node& parent, std::string name, const engine::SpriteFrame& frame) {
  return Picture(parent, std::move(name), frame, Place::Fill()).GetNode();
}

}  // namespace

TutorialCharacterController& BuildMascot(engine::Node& parent, const Place& place, engine::Random& random) {
  auto& root = Add(parent, "mascot", place);
  auto& ordinary = Add(root, "default_character", Place::Fill());
  auto& armNode =
      Add(ordinary, "arm", {.position = kShoulder, .size = art::tutorial::mascot_arm.size, .pivot = kArmPivot});
  Picture(armNode, "arm_picture", art::tutorial::mascot_arm, Place::Fill());
  armNode.SetLocalEuler({0, 0, kArmRest});
  auto& sway = armNode.Add<SmoothRotationEffect>();
  sway.deltaAngle = kArmSway;
  sway.cycleTime = kArmSwaySeconds;
  auto& arm = armNode.Add<TutorialCharacterArmMove>(sway);
  Layer(ordinary, "body", art::tutorial::mascot_body);
  auto& open = Layer(ordinary, "eyes_open", art::tutorial::mascot_eyes_open);
  auto& closed = Layer(ordinary, "eyes_closed", art::tutorial::mascot_eyes_closed);
  closed.SetGroupAlpha(0);
  auto& cheer = Layer(root, "congrat_character", art::tutorial::mascot_cheer);
  cheer.SetActive(false);
  return root.Add<TutorialCharacterController>(
      TutorialCharacterController::Figures{ordinary, cheer, {&closed}, {&open}, &arm}, random);
}

UI_TapHandEffect& BuildTapHand(engine::Node& parent, std::string name) {
  auto& hand = Picture(parent, std::move(name), art::tutorial::hand, Place::Centre({0, 0}, art::tutorial::hand.size));
  hand.GetNode().SetActive(false);
  return hand.GetNode().Add<UI_TapHandEffect>();
}

}  // namespace widgets
