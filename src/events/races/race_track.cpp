/*
 * Turns a loop of waypoints into a closed curve, samples it by distance and plans token moves in
 * the same time unit, where 1 is a whole turn. A planned end may exceed 1, because PointAt drops
 * whole turns.
 */
#include "events/races/race_track.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

namespace events {
namespace {
glm::vec3 Lift(glm::vec2 point) { return {point, 0}; }

// A Catmull-Rom curve through the waypoints as Bezier segments, closed on itself.
std::vector<engine::BezierSegment> ClosedCurve(const std::vector<glm::vec2>& points) {
  // Adding n before subtracting 1 keeps the unsigned index from wrapping at i = 0. Neighbouring
  // segments share the tangent at their common point, so the joins stay smooth.
  std::vector<engine::BezierSegment> segments;
  const size_t n = points.size();
  for (size_t i = 0; i < n; ++i) {
    const glm::vec2 before = points[(i + n - 1) % n], start = points[i], end = points[(i + 1) % n],
                    after = points[(i + 2) % n];
    segments.push_back(
        {Lift(start), Lift(start + (end - before) / 6.0f), Lift(end - (after - start) / 6.0f), Lift(end)});
  }
  return segments;
}
}  // namespace

// At least one node, since NodePosition divides by the count.
RaceTrack::RaceTrack(const std::vector<glm::vec2>& waypoints, int nodes)
    : path_(ClosedCurve(waypoints)), nodes_(std::max(1, nodes)) {}

glm::vec2 RaceTrack::PointAt(double time) const {
  // floor rather than truncation, so -0.25 becomes 0.75.
  const double turn = time - std::floor(time);
  return glm::vec2(path_.PositionAt(float(turn) * path_.Length()));
}

std::vector<glm::vec2> TrackWaypoints(glm::vec2 size) {
  // A winding loop: down the left, a bend in across the bottom, up the right with a kink, and back
  // over the top; in units of half the box.
  static const std::vector<glm::vec2> kShape{{-0.55f, 0.85f},  {-0.85f, 0.45f}, {-0.6f, 0.0f},  {-0.85f, -0.5f},
                                             {-0.45f, -0.88f}, {0.1f, -0.6f},   {0.6f, -0.88f}, {0.88f, -0.45f},
                                             {0.55f, 0.0f},    {0.85f, 0.5f},   {0.5f, 0.88f},  {0.0f, 0.6f}};
  std::vector<glm::vec2> points;
  for (const auto& p : kShape) points.push_back(p * size * 0.5f);
  return points;
}

TokenMove PlanTokenMove(int score, int lastDisplayed, int nodes, const TokenTimings& timings) {
  TokenMove move;
  if (nodes <= 0 || score == lastDisplayed) return move;
  const int lapsAhead = score / nodes - lastDisplayed / nodes;
  move.animate = true;
  move.from = double(lastDisplayed % nodes) / nodes;
  // With 10 nodes, going from 9 to 12 gives 0.9 to 1.2, which takes 1.8 seconds by default. A
  // lower score runs backwards in the minimum time.
  move.to = double(score % nodes + lapsAhead * nodes) / nodes;
  move.seconds = std::clamp(float(move.to - move.from) * timings.perTrack, timings.minimum, timings.maximum);
  return move;
}

std::string CupName(int raceNumber, int rank) {
  // The second modulo keeps negative numbers in range: -1 gives design 57, and 57 gives 1.
  const int design = ((raceNumber % kTotalTrophies) + kTotalTrophies) % kTotalTrophies + 1;
  return fmt::format("cup_{}_{}", design, std::min(rank, 4));
}

}  // namespace events
