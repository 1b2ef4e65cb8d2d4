// Tweens of a node's transform and rectangle, owned by the node. Rotations take Euler angles and
// turn the short way round on each axis.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/node.hpp"
#include "engine/tween/tween.hpp"

namespace engine::tween {

TweenRef MoveLocal(Node& node, glm::vec3 to, float seconds);
TweenRef MoveLocalX(Node& node, float to, float seconds);
TweenRef MoveLocalY(Node& node, float to, float seconds);
TweenRef MoveLocalZ(Node& node, float to, float seconds);
TweenRef MoveWorld(Node& node, glm::vec3 to, float seconds);
TweenRef MoveWorldX(Node& node, float to, float seconds);
TweenRef MoveWorldY(Node& node, float to, float seconds);
TweenRef RotateLocal(Node& node, glm::vec3 euler, float seconds);
TweenRef RotateWorld(Node& node, glm::vec3 euler, float seconds);
// Turns by these angles from wherever the node is when the tween starts, whole turns included.
TweenRef RotateLocalBy(Node& node, glm::vec3 degrees, float seconds);
TweenRef ScaleLocal(Node& node, glm::vec3 to, float seconds);
TweenRef ScaleLocal(Node& node, float to, float seconds);
TweenRef AnchorPosition(Node& node, glm::vec2 to, float seconds);
TweenRef AnchorPositionX(Node& node, float to, float seconds);
TweenRef SizeDelta(Node& node, glm::vec2 to, float seconds);
TweenRef GroupAlpha(Node& node, float to, float seconds);

// A punch: the value swings about where it is by up to `punch` and comes back. `vibrato` is the
// number of swings a second, `elasticity` (0 to 1) how far it swings past its start on the way back.
TweenRef PunchScale(Node& node, glm::vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
TweenRef PunchPosition(Node& node, glm::vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);

// Any float, owned by `owner`.
TweenRef Float(Trackable& owner, float from, float to, float seconds, std::function<void(float)> set);

// The offset of a punch at progress t (0 to 1), as a fraction of the punch.
float PunchCurve(float t, int swings, float elasticity);

}  // namespace engine::tween
