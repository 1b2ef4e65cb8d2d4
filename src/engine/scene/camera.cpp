/*
 * Converts between world space and screen pixels for an orthographic view, and finds the nearest
 * box collider along a ray. View and Projection carry a world point to the screen; ScreenToWorld
 * undoes the same mapping and then slides along the view direction to the depth asked for.
 * ScreenRay builds on it to make the rays that Raycast can test against a node tree.
 */
#include "engine/scene/camera.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/node.hpp"

namespace engine {

glm::mat4 Camera::View() const {
  // The camera's node may move and turn; the view undoes its world transform, scale aside.
  const Node& node = GetNode();
  glm::mat4 world = glm::translate(glm::mat4(1), node.WorldPosition()) * glm::mat4_cast(node.WorldRotation());
  return glm::inverse(world);
}

glm::mat4 Camera::Projection() const {
  float halfHeight = orthographicSize_;
  // With the default size 5 and a 1080 by 1920 screen, the aspect is 0.5625 and the half width
  // 2.8125.
  float halfWidth = halfHeight * Aspect();
  // View space looks along +z: map z from near to far onto depth -1..1.
  glm::mat4 p(1);
  p[0][0] = 1 / halfWidth;
  p[1][1] = 1 / halfHeight;
  p[2][2] = 2 / (far_ - near_);
  p[3][2] = -(far_ + near_) / (far_ - near_);
  return p;
}

glm::vec3 Camera::ScreenToWorld(glm::vec2 screen, float z) const {
  float halfHeight = orthographicSize_;
  float halfWidth = halfHeight * Aspect();
  glm::vec2 ndc{screen.x / screen_.x * 2 - 1, 1 - screen.y / screen_.y * 2};
  glm::vec3 viewPoint{ndc.x * halfWidth, ndc.y * halfHeight, 0};
  glm::vec3 world = glm::vec3(glm::inverse(View()) * glm::vec4(viewPoint, 1));
  // Along the view direction to the requested depth.
  glm::vec3 forward = GetNode().WorldRotation() * glm::vec3(0, 0, 1);
  // A view direction lying almost flat in z can't reach another depth, so the point then stays on
  // the camera's own plane.
  if (std::abs(forward.z) > 1e-6f) world += forward * ((z - world.z) / forward.z);
  return world;
}

glm::vec2 Camera::WorldToScreen(glm::vec3 world) const {
  glm::vec4 clip = Projection() * View() * glm::vec4(world, 1);
  return {(clip.x + 1) * 0.5f * screen_.x, (1 - clip.y) * 0.5f * screen_.y};
}

Ray Camera::ScreenRay(glm::vec2 screen) const {
  glm::vec3 forward = GetNode().WorldRotation() * glm::vec3(0, 0, 1);
  glm::vec3 onPlane = ScreenToWorld(screen, GetNode().WorldPosition().z);
  return {onPlane + forward * near_, forward};
}

namespace {

void CastInto(Node& node, const Ray& ray, RaycastHit& best) {
  // An inactive node ends the descent for its whole subtree, while a disabled collider only skips
  // its own box.
  if (!node.ActiveInHierarchy()) return;
  if (auto* collider = node.Get<BoxCollider>(); collider && collider->Enabled()) {
    glm::mat4 inverse = glm::inverse(node.WorldMatrix());
    Ray local{glm::vec3(inverse * glm::vec4(ray.origin, 1)), glm::vec3(inverse * glm::vec4(ray.direction, 0))};
    float t = IntersectBox(local, collider->box);
    if (t >= 0) {
      // Node scale changes lengths in local space, so the hit offset is taken back to world space
      // before distances are compared.
      float distance = glm::length(glm::vec3(node.WorldMatrix() * glm::vec4(local.direction * t, 0)));
      if (!best.collider || distance < best.distance) best = {collider, distance};
    }
  }
  for (size_t i = 0; i < node.ChildCount(); ++i) CastInto(node.Child(i), ray, best);
}

}  // namespace

RaycastHit Raycast(Node& root, const Ray& ray) {
  RaycastHit best;
  CastInto(root, ray, best);
  return best;
}

}  // namespace engine
