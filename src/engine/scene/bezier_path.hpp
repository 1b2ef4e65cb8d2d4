// A path of cubic Bezier segments walked by distance, so that something moving along it keeps an even
// speed however its control points are spaced (a race track's markers, a flying reward).
#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct BezierSegment {
  glm::vec3 start;
  glm::vec3 startControl;
  glm::vec3 endControl;
  glm::vec3 end;

  glm::vec3 PointAt(float t) const;
  glm::vec3 DerivativeAt(float t) const;
};

class BezierPath {
 public:
  // Each segment should start where the one before it ends. More samples give a truer length.
  explicit BezierPath(std::vector<BezierSegment> segments, int samplesPerSegment = 64);

  float Length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
  // At a distance from the start, clamped to the path's ends.
  glm::vec3 PositionAt(float distance) const;
  // The unit direction of travel there; zero only for a path with no length.
  glm::vec3 TangentAt(float distance) const;

  const std::vector<BezierSegment>& Segments() const { return segments_; }

 private:
  struct Place {
    size_t segment;
    float t;
  };
  Place Find(float distance) const;

  std::vector<BezierSegment> segments_;
  int samples_;
  std::vector<float> lengths_;  // distance from the start at each sample, the start included
};

}  // namespace engine
