// The race track: a closed Bezier path through a loop of waypoints, walked by time from 0 to 1 (and
// on, since it loops), with the nodes evenly spaced along it, and the arithmetic of a token's move
// from the node it was last drawn on to the node of its score.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/bezier_path.hpp"

namespace events {

class RaceTrack {
 public:
  // A smooth closed curve through the waypoints, in order, the first one again at the end. Node k
  // stands at time k / nodes.
  RaceTrack(const std::vector<glm::vec2>& waypoints, int nodes);

  int Nodes() const { return nodes_; }
  // The point at a time along the track; whole turns are dropped, so time 1.25 is time 0.25.
  glm::vec2 PointAt(double time) const;
  glm::vec2 NodePosition(int node) const { return PointAt(double(node) / nodes_); }

 private:
  engine::BezierPath path_;
  int nodes_;
};

// The waypoints of the game's track, fitted into a box of that size about the origin.
std::vector<glm::vec2> TrackWaypoints(glm::vec2 size);

struct TokenTimings {
  float perTrack = 6.0f;  // seconds for a whole turn of the track
  float minimum = 0.6f;
  float maximum = 3.0f;
};

// A token's way from its last drawn score to its score: from the drawn node's time to the score's
// node counted forward by whole laps, so a lap crossing runs on across the start.
struct TokenMove {
  bool animate = false;
  double from = 0;
  double to = 0;
  float seconds = 0;
};
TokenMove PlanTokenMove(int score, int lastDisplayed, int nodes, const TokenTimings& timings);

// Where a token stands on its node among the `onNode` tokens already there, itself included.
inline glm::vec2 OverlapPosition(glm::vec2 node, glm::vec2 offset, int onNode) {
  return node + offset * float(onNode - 1);
}

// The name of a cup: its race number over the 57 designs, and its place from 1 with every place
// from the fourth sharing one.
inline constexpr int kTotalTrophies = 57;
std::string CupName(int raceNumber, int rank);

}  // namespace events
