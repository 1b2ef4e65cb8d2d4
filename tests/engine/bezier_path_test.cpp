/*
 * Checks that a path of cubic Bezier segments is walked by distance travelled, across joins and
 * beyond its ends. Paths with known geometry, a straight line and a quarter circle, give the
 * expected lengths, positions and tangents. The tolerances leave room for a length that is
 * measured approximately.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/scene/bezier_path.hpp"

namespace engine {
namespace {

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The usual four-point approximation of a quarter circle of radius 1 about the origin.
BezierSegment QuarterCircle() {
  // This is 4/3 * (sqrt(2) - 1), which puts the middle of the curve on the circle.
  constexpr float k = 0.5522847f;
  return {{1, 0, 0}, {1, k, 0}, {k, 1, 0}, {0, 1, 0}};
}

TEST(BezierPathTest, WalksByDistanceNotByParameter) {
  // Controls bunched at the ends make t run unevenly along the line; distance must not.
  BezierPath path({{{0, 0, 0}, {0, 0, 0}, {10, 0, 0}, {10, 0, 0}}});
  EXPECT_NEAR(path.Length(), 10, 1e-3f);
  // Here x is 10 * (3t² - 2t³), so t = 0.25 lies at 1.56 and not at 2.5. At both ends the
  // derivative is zero, yet the tangent must still point along the line.
  for (float d : {0.0f, 1.0f, 2.5f, 5.0f, 9.0f, 10.0f}) {
    SCOPED_TRACE(d);
    ExpectNear(path.PositionAt(d), {d, 0, 0}, 0.02f);
    ExpectNear(path.TangentAt(d), {1, 0, 0}, 1e-3f);
  }
}

TEST(BezierPathTest, CrossesSegmentsAndClampsAtTheEnds) {
  BezierSegment second{{0, 1, 0}, {0, 1, 0}, {0, 1, -3}, {0, 1, -3}};
  BezierPath path({QuarterCircle(), second});
  const float arc = std::numbers::pi_v<float> / 2;
  EXPECT_NEAR(path.Length(), arc + 3, 2e-3f);
  // Half the arc is 45 degrees, where both coordinates are sqrt(0.5).
  ExpectNear(path.PositionAt(arc / 2), {std::sqrt(0.5f), std::sqrt(0.5f), 0}, 2e-3f);
  ExpectNear(path.TangentAt(arc / 2), {-std::sqrt(0.5f), std::sqrt(0.5f), 0}, 2e-3f);
  ExpectNear(path.PositionAt(arc + 1), {0, 1, -1}, 0.02f);
  ExpectNear(path.TangentAt(arc + 1), {0, 0, -1}, 1e-3f);
  // Distances below zero give the start and those beyond the length give the end.
  ExpectNear(path.PositionAt(-5), {1, 0, 0}, 1e-5f);
  ExpectNear(path.PositionAt(100), {0, 1, -3}, 1e-5f);
  ExpectNear(path.TangentAt(100), {0, 0, -1}, 1e-3f);
}

TEST(BezierPathTest, EmptyAndPointPathsStayCalm) {
  BezierPath empty({});
  EXPECT_EQ(empty.Length(), 0);
  // A tolerance of zero asks for the exact value and also fails on NaN, which dividing by a zero
  // length would give.
  ExpectNear(empty.PositionAt(1), {0, 0, 0}, 0);
  BezierPath point({{{2, 2, 2}, {2, 2, 2}, {2, 2, 2}, {2, 2, 2}}});
  EXPECT_EQ(point.Length(), 0);
  ExpectNear(point.PositionAt(1), {2, 2, 2}, 0);
  // A path without extent has no direction, so its tangent is zero.
  ExpectNear(point.TangentAt(1), {0, 0, 0}, 0);
}

}  // namespace
}  // namespace engine
