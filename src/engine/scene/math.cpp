/*
 * Converts between Euler angles in degrees and quaternions, wraps angles, and transforms or
 * ray-tests axis-aligned boxes, keeping no state between calls. EulerFromQuat reads its angles
 * back from the matrix of the product that QuatFromEuler builds, so the two must keep the same
 * axis order.
 */
#include "engine/scene/math.hpp"

#include <cmath>
#include <limits>

namespace engine {

glm::quat AngleAxis(float degrees, glm::vec3 axis) { return glm::angleAxis(glm::radians(degrees), axis); }

glm::quat QuatFromEuler(glm::vec3 d) {
  return AngleAxis(d.y, {0, 1, 0}) * AngleAxis(d.x, {1, 0, 0}) * AngleAxis(d.z, {0, 0, 1});
}

namespace {
float Wrap360(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0) wrapped += 360.0f;
  // A tiny negative angle lands just under 360 after the addition; snapping it to 0 keeps the
  // result below a full turn.
  if (wrapped >= 360.0f - 1e-4f) wrapped = 0;
  return wrapped;
}
}  // namespace

glm::vec3 EulerFromQuat(glm::quat q) {
  // For R = Ry·Rx·Rz the element in row 1, column 2 is -sin x. glm indexes m[column][row].
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y = 0;
  float z = 0;
  // Both arguments of each atan2 carry a factor cos x, which vanishes near x = ±90.
  if (std::abs(sinX) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: fold the whole turn about the view axis into y.
    y = std::atan2(-m[0][2], m[0][0]);
  }
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

float DeltaAngle(float a, float b) {
  float delta = std::fmod(b - a, 360.0f);
  // From 350 to 10 the raw difference is -340, which becomes 20.
  if (delta > 180.0f) delta -= 360.0f;
  if (delta < -180.0f) delta += 360.0f;
  return delta;
}

Bounds TransformBounds(const glm::mat4& t, const Bounds& local) {
  Bounds out;
  // The first corner seeds the box; growing the default one would always include the origin.
  bool first = true;
  for (int i = 0; i < 8; ++i) {
    glm::vec3 corner{(i & 1) ? local.max.x : local.min.x, (i & 2) ? local.max.y : local.min.y,
                     (i & 4) ? local.max.z : local.min.z};
    glm::vec3 p = glm::vec3(t * glm::vec4(corner, 1));
    if (first) {
      out.min = out.max = p;
      first = false;
    } else {
      out.Encapsulate(p);
    }
  }
  return out;
}

float IntersectBox(const Ray& ray, const Bounds& box) {
  // Starting at 0 rejects boxes behind the origin and returns 0 for a ray that begins inside.
  float tMin = 0;
  float tMax = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    float origin = ray.origin[axis];
    float dir = ray.direction[axis];
    if (std::abs(dir) < 1e-8f) {
      if (origin < box.min[axis] || origin > box.max[axis]) return -1;
      continue;
    }
    float t1 = (box.min[axis] - origin) / dir;
    float t2 = (box.max[axis] - origin) / dir;
    if (t1 > t2) std::swap(t1, t2);
    tMin = std::max(tMin, t1);
    tMax = std::min(tMax, t2);
    if (tMin > tMax) return -1;
  }
  return tMin;
}

}  // namespace engine
