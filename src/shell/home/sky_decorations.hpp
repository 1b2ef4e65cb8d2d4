// What gives the home screen's sky life: clouds that drift across and come back, and birds that fly
// past now and then, one at a time. The dominoes that sway in the air use the shared effects of
// widgets/effects, and the die has a file of its own.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/random.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/routines.hpp"

namespace shell {

// Drifts from `startPoint` to `targetPoint`, then jumps to `respawnPoint` and drifts again, or goes
// away after its first pass with `disableOnTarget`. Showing it again starts it from `startPoint`.
class UI_Clouds : public engine::Component {
 public:
  UI_Clouds(glm::vec3 start, glm::vec3 respawn, glm::vec3 target, float duration, bool disableOnTarget = false)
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

// One bird's flight: shown, it flies from `from` to `to` along a gentle wave, flapping its wings,
// and hides itself on arrival. A bird that flies leftwards is mirrored to face its way.
class BirdFlight : public engine::Component {
 public:
  BirdFlight(glm::vec3 from, glm::vec3 to, float seconds) : from(from), to(to), seconds(seconds) {}

  glm::vec3 from;
  glm::vec3 to;
  float seconds;
  // How far the wave lifts and lowers the bird, in canvas units.
  float wave = 30;

 protected:
  void OnEnable() override;
};

// Sends a bird across the sky after a random pause, then another, never a second one while the one
// chosen is still flying. Hiding it grounds every bird.
class UI_HomeBirdsController : public engine::Component {
 public:
  UI_HomeBirdsController(std::vector<engine::Node*> birds, engine::Random& random);

  float minInterval = 6;
  float maxInterval = 14;
  bool isActive = true;

  // The next bird after `delay` seconds, and while active, more after each pause.
  void Activate(float delay);
  bool RoutineRunning() const { return routine_.Active(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void PlayRandomBird();
  float RandomInterval() { return random_.Range(minInterval, maxInterval); }

  std::vector<engine::Handle<engine::Node>> birds_;
  engine::Random& random_;
  engine::RoutineHandle routine_;
};

}  // namespace shell
