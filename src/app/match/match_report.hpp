// What the driver's `match` command answers: the state of the running match, the points, and every
// tile of both hands, the boneyard and the table with its ends and its place on screen.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/scene/camera.hpp"
#include "match/gameplay_system.hpp"

namespace app {

// `summaryShowing` empties the three lists while a summary is up.
nlohmann::json MatchReport(const match::GameplaySystem& system, const engine::Camera& camera, bool summaryShowing);

}  // namespace app
