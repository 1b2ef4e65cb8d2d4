// The die on the home screen: it turns idly, a finger can flick it round, and it rolls a little when
// the phone is tilted. A flick carries on and slows down; so does a tilt's push. It turns only
// while home is open (and a moment after, while home fades out).
#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/input/input.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/routines.hpp"
#include "engine/ui/event_system.hpp"
#include "foundation/ui/ui_behaviour.hpp"
#include "platform/accelerometer.hpp"

namespace shell {

class UI_DiceController : public foundation::UIBehaviour_Component {
 public:
  // The time the die goes on turning after home closes, so that it does not freeze as home fades.
  static constexpr double kStopDelay = 0.2;

  struct Parts {
    engine::Input& input;
    const engine::Camera& camera;
    // Touches that a control or a popup takes do not reach the die.
    engine::ui::EventSystem& events;
    // None when the device has none: the die then never tilts.
    const platform::Accelerometer* accelerometer = nullptr;
  };

  explicit UI_DiceController(Parts parts) : parts_(parts) {}

  glm::vec3 defaultRotation{-0.5f, 0.2f, 0};
  float deceleration = 1.2f;
  float accelerometerForce = 60;
  float rotationForceDrag = 0.3f;

  void Activated() override;
  void Deactivated() override;

  // Runs the spin and tilt steps of one frame and returns the turn they give, without turning.
  glm::vec3 GetRotation(float deltaSeconds);
  // Turns by -r.x degrees about the world's vertical and then r.y about its horizontal.
  void Rotate(glm::vec3 rotation);

  // A finger on the die, moved, and lifted; positions in screen pixels from the top left.
  void PointerDown(glm::vec2 screen);
  void Drag(glm::vec2 screen);
  void PointerUp() { isDragging_ = false; }

  bool IsDragging() const { return isDragging_; }
  bool Turning() const { return turning_; }
  glm::vec3 Momentum() const { return prevDelta_; }
  glm::vec3 TiltMomentum() const { return prevDeltaAccelerometer_; }

 protected:
  void Update(float deltaSeconds) override;

 private:
  void ReadTouch();
  bool Touches(glm::vec2 screen) const;
  void Decay(glm::vec3& v, float deltaSeconds) const;
  glm::vec3 Acceleration() const;

  Parts parts_;
  bool isDragging_ = false;
  glm::vec3 prevPosition_{0};
  glm::vec3 prevDelta_{0};
  glm::vec3 prevAccelerometer_{0};
  glm::vec3 prevDeltaAccelerometer_{0};
  // The every-frame turning, and the stop that ends it after home closes.
  bool turning_ = false;
  engine::RoutineHandle stop_;
};

}  // namespace shell
