/*
 * Turns the die each frame by the sum of an idle turn, what is left of the last flick and the push
 * of a tilt, unless a finger is dragging it. Update reads the touch first; a drag turns the die
 * directly and leaves its last step as momentum, which decays after release. Deactivated ends the
 * drag at once, but the turning only after a delay.
 */
#include "shell/home/dice_controller.hpp"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/node.hpp"

namespace shell {
namespace {

constexpr float kZero = 1e-10f;

bool IsZero(glm::vec3 v) { return glm::dot(v, v) < kZero; }

}  // namespace

void UI_DiceController::Activated() {
  UIBehaviour_Component::Activated();
  prevDelta_ = glm::vec3(0);
  prevDeltaAccelerometer_ = glm::vec3(0);
  // The current reading is the baseline, so the way the phone is already held gives no push on
  // opening.
  prevAccelerometer_ = Acceleration();
  // A stop still pending from a close just before would otherwise halt the die while home is open.
  stop_.Cancel();
  turning_ = true;
}

void UI_DiceController::Deactivated() {
  UIBehaviour_Component::Deactivated();
  isDragging_ = false;
  stop_ = engine::Routines::Current().After(*this, kStopDelay, [this] { turning_ = false; });
}

glm::vec3 UI_DiceController::Acceleration() const {
  const auto* sensor = parts_.accelerometer;
  return sensor && sensor->Available() ? sensor->Acceleration() : glm::vec3(0);
}

void UI_DiceController::Update(float deltaSeconds) {
  ReadTouch();
  if (!turning_ || isDragging_) return;
  Rotate(GetRotation(deltaSeconds));
}

glm::vec3 UI_DiceController::GetRotation(float deltaSeconds) {
  Decay(prevDelta_, deltaSeconds);
  // The idle turn is added to the result, not to the momentum, so a spent flick settles into it.
  glm::vec3 spin = prevDelta_ + defaultRotation;
  Decay(prevDeltaAccelerometer_, deltaSeconds);
  glm::vec3 reading = Acceleration();
  // Only a change in the reading pushes: with a force of 60, a change of 0.01 adds 0.6, and a
  // steady phone adds nothing.
  prevDeltaAccelerometer_ += (reading - prevAccelerometer_) * accelerometerForce;
  prevAccelerometer_ = reading;
  return spin + prevDeltaAccelerometer_;
}

void UI_DiceController::Decay(glm::vec3& v, float deltaSeconds) const {
  if (IsZero(v)) return;
  v -= v * deceleration * deltaSeconds;
}

void UI_DiceController::Rotate(glm::vec3 rotation) {
  if (IsZero(rotation)) return;
  auto& node = GetNode();
  // Multiplied on the left of the current rotation, these turn about the world's axes, whichever
  // way the die faces.
  glm::quat around = glm::angleAxis(glm::radians(rotation.y), glm::vec3(1, 0, 0)) *
                     glm::angleAxis(glm::radians(-rotation.x), glm::vec3(0, 1, 0));
  node.SetWorldRotation(glm::normalize(around * node.WorldRotation()));
}

// Pointer positions are taken with y up, so a drag upwards tips the die's top away.
void UI_DiceController::PointerDown(glm::vec2 screen) {
  isDragging_ = true;
  prevPosition_ = {screen.x, -screen.y, 0};
}

void UI_DiceController::Drag(glm::vec2 screen) {
  if (!isDragging_) return;
  glm::vec3 position{screen.x, -screen.y, 0};
  glm::vec3 step = (position - prevPosition_) * rotationForceDrag;
  Rotate(step);
  // Replaced, not summed: a finger held still gives a zero step, so lifting it then leaves no
  // flick.
  prevDelta_ = step;
  prevPosition_ = position;
  prevDeltaAccelerometer_ = glm::vec3(0);
}

// The die takes touches as the board's tiles do: a ray from the camera through the finger meets its
// collider. Only while home has the screen, and only where no control or popup lies over it.
void UI_DiceController::ReadTouch() {
  auto& input = parts_.input;
  if (input.PointerUp()) PointerUp();
  if (!IsActive() || !turning_) {
    isDragging_ = false;
    return;
  }
  glm::vec2 at = input.PointerPosition();
  if (input.PointerDown() && Touches(at)) PointerDown(at);
  if (input.PointerHeld() && isDragging_) Drag(at);
}

bool UI_DiceController::Touches(glm::vec2 screen) const {
  if (parts_.events.Blocked() || parts_.events.HitTest(screen)) return false;
  auto hit = engine::Raycast(GetNode(), parts_.camera.ScreenRay(screen));
  return hit.collider != nullptr;
}

}  // namespace shell
