/*
 * Moves the clouds and birds of home's sky with tweens that start when their nodes are enabled.
 * The birds' controller runs a chain of timed routines and sends a bird off by activating its
 * node; the bird's flight deactivates the node on arrival, which makes it free to be chosen again.
 */
#include "shell/home/sky_decorations.hpp"

#include <cmath>
#include <numbers>

#include "engine/tween/node_tweens.hpp"

namespace shell {

void UI_Clouds::OnEnable() {
  GetNode().SetLocalPosition(startPoint);
  ApplyMove(targetPoint, duration);
}

// The arguments hold for this pass only; later ones use targetPoint and duration. A pass takes the
// same time whatever its length, so a respawn point twice as far from the target as the start
// doubles the speed.
void UI_Clouds::ApplyMove(glm::vec3 target, float seconds) {
  // Ends any earlier drift, so that two tweens never pull at the same node.
  engine::TweenSystem::Current().Kill(GetNode());
  engine::tween::MoveLocal(GetNode(), target, seconds).SetEase(engine::Ease::Linear).OnComplete([this] {
    GetNode().SetLocalPosition(respawnPoint);
    if (disableOnTarget) {
      GetNode().SetActive(false);
    } else {
      ApplyMove(targetPoint, duration);
    }
  });
}

void BirdFlight::OnEnable() {
  auto& node = GetNode();
  engine::TweenSystem::Current().Kill(node);
  node.SetLocalPosition(from);
  glm::vec3 scale = node.LocalScale();
  // Taking the absolute value first keeps the facing right on repeated flights; a plain sign
  // change would flip the bird each time.
  scale.x = std::abs(scale.x) * (to.x < from.x ? -1.0f : 1.0f);
  node.SetLocalScale(scale);
  // One rise and fall across the sky, with the straight line from start to end under it.
  engine::tween::Float(node, 0, 1, seconds,
                       [this](float t) {
                         glm::vec3 at = from + (to - from) * t;
                         // With a wave of 30 the bird is 30 above the line at t = 0.25, 30 below
                         // it at 0.75 and on it at both ends.
                         at.y += wave * std::sin(t * 2 * std::numbers::pi_v<float>);
                         GetNode().SetLocalPosition(at);
                       })
      .SetEase(engine::Ease::Linear)
      .OnComplete([this] { GetNode().SetActive(false); });
}

UI_HomeBirdsController::UI_HomeBirdsController(std::vector<engine::Node*> birds, engine::Random& random)
    : random_(random) {
  for (auto* bird : birds) birds_.emplace_back(*bird);
}

void UI_HomeBirdsController::OnEnable() {
  if (isActive && !routine_.Active()) Activate(RandomInterval());
}

void UI_HomeBirdsController::OnDisable() {
  for (auto& bird : birds_) {
    if (auto* node = bird.Get()) node->SetActive(false);
  }
  routine_.Cancel();
}

// After a bird comes a random pause and then Activate(1), so with pauses of 6 to 14 seconds the
// turns are 7 to 15 apart. Clearing isActive ends the chain after the next turn.
void UI_HomeBirdsController::Activate(float delay) {
  routine_ = engine::Routines::Current().After(*this, delay,
                                               [this] {
                                                 PlayRandomBird();
                                                 if (!isActive) return;
                                                 routine_ = engine::Routines::Current().After(*this, RandomInterval(),
                                                                                              [this] { Activate(1); },
                                                                                              {.boundTo = &GetNode()});
                                               },
                                               {.boundTo = &GetNode()});
}

// A bird still on its way is left to finish: this turn brings no other.
void UI_HomeBirdsController::PlayRandomBird() {
  if (birds_.empty()) return;
  // The index relies on Range leaving out its upper bound.
  auto* bird = birds_[static_cast<size_t>(random_.Range(0, static_cast<int>(birds_.size())))].Get();
  if (bird && !bird->ActiveSelf()) bird->SetActive(true);
}

}  // namespace shell
