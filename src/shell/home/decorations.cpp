/*
 * Moves a cloud in a straight line to its target, then puts it at the respawn point and either
 * switches it off or starts the next crossing.
 */
#include "shell/home/decorations.hpp"

#include "engine/scene/node.hpp"
#include "engine/tween/node_tweens.hpp"

namespace shell {

void Clouds::OnEnable() {
  GetNode().SetLocalPosition(startPoint);
  ApplyMove(targetPoint, duration);
}

void Clouds::ApplyMove(glm::vec3 target, float seconds) {
  // Ends any earlier move, so that two never pull at the same node.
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

}  // namespace shell
