// What gives the home screen life: clouds that drift across and come back, and dominoes that turn
// slowly in the air.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.hpp"

namespace shell {

class Clouds : public engine::Component {
 public:
  Clouds(glm::vec3 start, glm::vec3 respawn, glm::vec3 target, float duration, bool disableOnTarget = false)
      : startPoint(start),
        respawnPoint(respawn),
        targetPoint(target),
        duration(duration),
        disableOnTarget(disableOnTarget) {}

  glm::vec3 startPoint;
  glm::vec3 respawnPoint;
  glm::vec3 targetPoint;
  float duration;
  bool disableOnTarget;

  void ApplyMove(glm::vec3 target, float seconds);

 protected:
  void OnEnable() override;
};

// Turns its node to and fro about the vertical axis, and bobs it gently up and down, each on its own
// cycle so that two of them never move in step.
class Turning : public engine::Component {
 public:
  Turning(float swingDegrees, float swingSeconds, float bobHeight, float bobSeconds)
      : swingDegrees_(swingDegrees), swingSeconds_(swingSeconds), bobHeight_(bobHeight), bobSeconds_(bobSeconds) {}

 protected:
  void Start() override;
  void Update(float deltaSeconds) override;

 private:
  float swingDegrees_;
  float swingSeconds_;
  float bobHeight_;
  float bobSeconds_;
  float time_ = 0;
  glm::vec3 rest_{0};
};

}  // namespace shell
