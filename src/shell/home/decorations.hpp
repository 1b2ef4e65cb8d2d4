// What gives the home screen life: clouds that drift across and come back. The dominoes that sway
// in the air use the shared effects of widgets/effects.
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

}  // namespace shell
