// Rotations as the game writes them: Euler angles in degrees with R = Ry·Rx·Rz, in a space whose
// x points right, y up and z away from the camera.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

glm::quat QuatFromEuler(glm::vec3 degrees);

// The Euler angles of a rotation, each in [0, 360), x in [0, 90] or [270, 360).
glm::vec3 EulerFromQuat(glm::quat rotation);

// Rotation that turns `degrees` about one axis.
glm::quat AngleAxis(float degrees, glm::vec3 axis);

// The difference b - a of two angles in degrees, brought into [-180, 180].
float DeltaAngle(float a, float b);

struct Bounds {
  glm::vec3 min{0};
  glm::vec3 max{0};

  glm::vec3 Center() const { return (min + max) * 0.5f; }
  glm::vec3 Size() const { return max - min; }
  void Encapsulate(glm::vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  void Encapsulate(const Bounds& other) {
    Encapsulate(other.min);
    Encapsulate(other.max);
  }
};

// World bounds of a local box under a transform: the box of its eight transformed corners.
Bounds TransformBounds(const glm::mat4& transform, const Bounds& local);

struct Ray {
  glm::vec3 origin{0};
  glm::vec3 direction{0, 0, 1};
};

// Distance along the ray to a box in its own space, or a negative number for a miss.
float IntersectBox(const Ray& ray, const Bounds& box);

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // From 0xRRGGBB and an alpha.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f, alpha};
  }
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  friend bool operator==(const Color&, const Color&) = default;
};

inline Color Lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace engine
