// The orthographic camera. It looks along +z with x to the right and y up; its node's position is
// the centre of the view. Screen positions are pixels from the top left.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.hpp"
#include "engine/scene/math.hpp"

namespace engine {

class Camera : public Component {
 public:
  // Half the view's height in world units.
  float OrthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float halfHeight) { orthographicSize_ = halfHeight; }
  float NearPlane() const { return near_; }
  float FarPlane() const { return far_; }
  void SetClipPlanes(float nearPlane, float farPlane) {
    near_ = nearPlane;
    far_ = farPlane;
  }

  void SetScreenSize(glm::vec2 pixels) { screen_ = pixels; }
  glm::vec2 ScreenSize() const { return screen_; }
  float Aspect() const { return screen_.y > 0 ? screen_.x / screen_.y : 1; }

  // The world point under a screen position, at world depth `z`.
  glm::vec3 ScreenToWorld(glm::vec2 screen, float z = 0) const;
  glm::vec2 WorldToScreen(glm::vec3 world) const;
  Ray ScreenRay(glm::vec2 screen) const;

  glm::mat4 View() const;
  glm::mat4 Projection() const;

 private:
  float orthographicSize_ = 5;
  float near_ = -1000;
  float far_ = 1000;
  glm::vec2 screen_{1080, 1920};
};

// A box that touches can hit, in its node's space.
class BoxCollider : public Component {
 public:
  Bounds box{{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}};
};

struct RaycastHit {
  BoxCollider* collider = nullptr;
  float distance = 0;
};

class Node;
// The nearest enabled collider under the ray, among the active nodes below `root`.
RaycastHit Raycast(Node& root, const Ray& ray);

}  // namespace engine
