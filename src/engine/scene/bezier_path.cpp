/*
 * Turns a distance along a chain of cubic curves into a position or direction. The constructor
 * samples each segment evenly in t and stores the running length at each sample; Find searches
 * that table for a segment and its t, which the public lookups then evaluate. Find needs at least
 * one segment, so its callers rule out an empty path first.
 */
#include "engine/scene/bezier_path.hpp"

#include <algorithm>

namespace engine {

glm::vec3 BezierSegment::PointAt(float t) const {
  const float u = 1 - t;
  return u * u * u * start + 3 * u * u * t * startControl + 3 * u * t * t * endControl + t * t * t * end;
}

glm::vec3 BezierSegment::DerivativeAt(float t) const {
  const float u = 1 - t;
  return 3 * u * u * (startControl - start) + 6 * u * t * (endControl - startControl) + 3 * t * t * (end - endControl);
}

BezierPath::BezierPath(std::vector<BezierSegment> segments, int samplesPerSegment)
    : segments_(std::move(segments)), samples_(std::max(samplesPerSegment, 1)) {
  if (segments_.empty()) return;
  lengths_.push_back(0);
  for (const auto& segment : segments_) {
    glm::vec3 previous = segment.start;
    for (int i = 1; i <= samples_; ++i) {
      const glm::vec3 point = segment.PointAt(static_cast<float>(i) / static_cast<float>(samples_));
      lengths_.push_back(lengths_.back() + glm::distance(previous, point));
      previous = point;
    }
  }
}

// Between two samples the distance is taken as even in t, which the sample count keeps close.
BezierPath::Place BezierPath::Find(float distance) const {
  distance = std::clamp(distance, 0.0f, Length());
  // Leaving out the first and last entries keeps index and index + 1 inside the table, even at the
  // path's very end. With two segments of 4 samples, index 5 and within 0.5 give segment 1 and t =
  // (1 + 0.5) / 4 = 0.375.
  const auto after = std::upper_bound(lengths_.begin() + 1, lengths_.end() - 1, distance);
  const auto index = static_cast<size_t>(after - lengths_.begin()) - 1;
  const float span = lengths_[index + 1] - lengths_[index];
  const float within = span > 0 ? (distance - lengths_[index]) / span : 0.0f;
  const auto samples = static_cast<size_t>(samples_);
  return {index / samples, (static_cast<float>(index % samples) + within) / static_cast<float>(samples_)};
}

glm::vec3 BezierPath::PositionAt(float distance) const {
  if (segments_.empty()) return glm::vec3(0);
  const Place place = Find(distance);
  return segments_[place.segment].PointAt(place.t);
}

// Where control points coincide with an end the derivative vanishes; a short chord then gives the
// direction instead.
glm::vec3 BezierPath::TangentAt(float distance) const {
  if (Length() <= 0) return glm::vec3(0);
  const Place place = Find(distance);
  const glm::vec3 derivative = segments_[place.segment].DerivativeAt(place.t);
  if (glm::dot(derivative, derivative) > 1e-12f) return glm::normalize(derivative);
  const float step = std::min(Length() * 1e-3f, 1e-2f);
  // Keeping d one step away from both ends leaves the chord its full span of two steps there,
  // where PositionAt would otherwise clamp one side.
  const float d = std::clamp(distance, step, Length() - step);
  return glm::normalize(PositionAt(d + step) - PositionAt(d - step));
}

}  // namespace engine
