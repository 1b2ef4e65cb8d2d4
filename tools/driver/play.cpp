// `play tap|drag [SECONDS]`: plays the human's side of the running match by touches, as a player
// would, until the match has ended and home is back, or for that long; "ended" tells which. On its turn it lays the
// first tile that fits, by a tap (then a picker marker if one comes up) or by a drag onto the table;
// in the boneyard it draws by tapping a tile; on a summary, and on a tutorial step that waits for a
// tap, it goes on.
#include <algorithm>

#include "driver/answers.hpp"
#include "driver/driver.hpp"

namespace driver {
namespace {

using nlohmann::json;

constexpr double kDefaultSeconds = 1800;
constexpr int kGolden = -2;
// Between two looks at the match: long enough for an answer to show on screen.
constexpr double kLookMs = 150;

glm::vec2 Centre(const json& rect) {
  return {rect[0].get<float>() + rect[2].get<float>() / 2, rect[1].get<float>() + rect[3].get<float>() / 2};
}

// The golden tile in hand is left alone: it is paid for, and a script that wants it taps it. A
// golden end on the table takes anything.
bool Fits(const json& tile, const json& ends) {
  if (tile["ends"][0] == kGolden) return false;
  if (ends.empty()) return true;
  for (const auto& [name, value] : ends.items()) {
    if (value == kGolden || tile["ends"][0] == value || tile["ends"][1] == value) return true;
  }
  return false;
}

const json* FirstFitting(const json& match) {
  for (const auto& tile : match["hands"][0]) {
    if (Fits(tile, match["ends"])) return &tile;
  }
  return nullptr;
}

// Where a dragged tile is let go: the middle of the table, well away from the hand; the table lays it
// at the accepting end nearest to it.
glm::vec2 DropPoint(glm::vec2 screen) { return {screen.x / 2, screen.y * 0.42f}; }

// In the match itself `continue` is the tutorial's tap to go on, while a step holds the tiles.
bool TutorialWaits(const json& match) { return match.value("tutorial_waits", false); }

}  // namespace

std::optional<std::string> Driver::PlayStep(bool byDrag) {
  auto controls = app_.Controls();
  auto control = [&](std::string_view prefix) -> const app::ControlInfo* {
    auto it = std::ranges::find_if(controls, [&](const app::ControlInfo& c) { return c.name.starts_with(prefix); });
    return it == controls.end() ? nullptr : &*it;
  };
  json match = app_.MatchReport();
  if (match["state"].is_null() && app_.UiState() == "home") return "home";
  if (auto faults = match.value("faults", std::string()); !faults.empty()) return "fault: " + faults;
  if (match["state"].is_null()) {
    // The matchmaking screen is still on.
  } else if (auto* picker = control("picker_")) {
    Tap({picker->rect.x + picker->rect.z / 2, picker->rect.y + picker->rect.w / 2});
  } else if (auto* next = control("continue"); next && (app_.UiState() != "game" || TutorialWaits(match))) {
    Tap({next->rect.x + next->rect.z / 2, next->rect.y + next->rect.w / 2});
  } else if (match["state"] == "PlayerTurnState") {
    if (const json* tile = FirstFitting(match)) {
      glm::vec2 from = Centre((*tile)["rect"]);
      if (byDrag) {
        Drag(from, DropPoint(ScreenSize()), 0.5);
      } else {
        Tap(from);
      }
    }
  } else if (match["state"] == "BoneyardState" && !match["boneyard"].empty()) {
    Tap(Centre(match["boneyard"][0]["rect"]));
  }
  RunFor(kLookMs);
  return std::nullopt;
}

json Driver::Play(const Args& args) {
  if (args.empty() || args.size() > 2 || (args[0] != "tap" && args[0] != "drag")) {
    return Fail("usage: play tap|drag [SECONDS]");
  }
  double seconds = kDefaultSeconds;
  if (args.size() == 2 && !ToNumber(args[1], seconds)) return Fail("usage: play tap|drag [SECONDS]");
  const bool byDrag = args[0] == "drag";
  for (double played = 0; played < seconds * 1000; played += kLookMs) {
    if (auto end = PlayStep(byDrag)) {
      if (*end != "home") return Fail(*end);
      return {{"ok", true}, {"ended", true}};
    }
  }
  return {{"ok", true}, {"ended", false}};
}

// `play_until STATE tap|drag [SECONDS]`: plays as `play` does until the UI state is STATE, and fails
// when the match ends or the time runs out first. `play_until control NAME tap|drag [SECONDS]` plays
// until a touch would reach the control NAME.
json Driver::PlayUntil(const Args& args) {
  const bool byControl = !args.empty() && args[0] == "control";
  const Args rest = byControl ? Args(args.begin() + 1, args.end()) : args;
  if (rest.size() < 2 || rest.size() > 3 || (rest[1] != "tap" && rest[1] != "drag")) {
    return Fail("usage: play_until [control] STATE|NAME tap|drag [SECONDS]");
  }
  double seconds = kDefaultSeconds;
  if (rest.size() == 3 && !ToNumber(rest[2], seconds)) {
    return Fail("usage: play_until [control] STATE|NAME tap|drag [SECONDS]");
  }
  auto reached = [&] {
    if (!byControl) return app_.UiState() == rest[0];
    auto controls = app_.Controls();
    return std::ranges::any_of(controls, [&](const app::ControlInfo& c) { return c.name == rest[0]; });
  };
  for (double played = 0; played < seconds * 1000; played += kLookMs) {
    if (reached()) return Ok();
    if (auto end = PlayStep(rest[1] == "drag")) return Fail(*end == "home" ? "the match ended first" : *end);
  }
  return Fail("timed out playing until " + rest[0]);
}

}  // namespace driver
