#include "shell/home/decorations.hpp"

#include <cmath>
#include <numbers>

#include "engine/scene/node.hpp"
#include "engine/tween/node_tweens.hpp"

namespace shell {

void Clouds::OnEnable() {
  GetNode().SetLocalPosition(startPoint);
  ApplyMove(targetPoint, duration);
}

void Clouds::ApplyMove(glm::vec3 target, float seconds) {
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

void Turning::Start() { rest_ = GetNode().LocalPosition(); }

void Turning::Update(float deltaSeconds) {
  constexpr float kTurn = 2 * std::numbers::pi_v<float>;
  time_ = std::fmod(time_ + deltaSeconds, swingSeconds_ * bobSeconds_);
  float angle = std::sin(time_ / swingSeconds_ * kTurn) * swingDegrees_;
  float bob = std::sin(time_ / bobSeconds_ * kTurn) * bobHeight_;
  GetNode().SetLocalRotation(engine::AngleAxis(angle, {0, 1, 0}));
  GetNode().SetLocalPosition(rest_ + glm::vec3(0, bob, 0));
}

}  // namespace shell
