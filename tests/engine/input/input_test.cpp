// How reports between frames become each frame's touches.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/input.hpp"

namespace engine {
namespace {

// The phase of finger 0 in each of `frames` frames, or "-" when it is not down.
std::vector<std::string> Phases(Input& input, int frames) {
  // Indexed by the value of the phase, so the order must follow TouchPhase.
  static constexpr const char* kNames[] = {"began", "moved", "still", "ended", "cancelled"};
  std::vector<std::string> out;
  for (int i = 0; i < frames; ++i) {
    // Takes up the waiting reports for one frame; what cannot share that frame stays for the next
    // call.
    input.BeginFrame();
    auto it = std::ranges::find(input.Touches(), 0, &Touch::id);
    out.emplace_back(it == input.Touches().end() ? "-" : kNames[static_cast<int>(it->phase)]);
  }
  return out;
}

TEST(Input, ReportsOfOneFingerInOneFrameAreSpreadOverFramesInOrder) {
  struct Case {
    std::string reports;  // p press, m move, r release
    std::vector<std::string> phases;
  };
  // A press takes a frame of its own, so a release or move after it shows one frame later. In
  // "pmr" the move and the release share the second frame and the release wins. A second press
  // waits until the first touch has ended.
  const Case cases[] = {
      {"pr", {"began", "ended", "-"}},
      {"pmr", {"began", "ended", "-"}},
      {"prpr", {"began", "ended", "began", "ended", "-"}},
      {"prpm", {"began", "ended", "began", "moved", "still"}},
  };
  for (const auto& c : cases) {
    Input input;
    float x = 0;
    for (char r : c.reports) {
      // The finger shifts with every report, so a move is a real change of position.
      x += 10;
      if (r == 'p') input.Press(0, {x, 0});
      if (r == 'm') input.Move(0, {x, 0});
      if (r == 'r') input.Release(0, {x, 0});
    }
    EXPECT_EQ(Phases(input, static_cast<int>(c.phases.size())), c.phases) << c.reports;
  }
}

TEST(Input, CancellingEndsTouchesWithoutARelease) {
  Input input;
  input.Press(0, {5, 5});
  input.Press(1, {50, 5});
  // Both touches have begun before the cancel, so there is something to end.
  input.BeginFrame();
  // This release is still waiting when the cancel comes, and the cancel overrides it: finger 1
  // must not end as a normal tap.
  input.Release(1, {60, 5});
  input.CancelAll();
  input.BeginFrame();
  ASSERT_EQ(input.Touches().size(), 2u);
  for (const auto& touch : input.Touches()) EXPECT_EQ(touch.phase, TouchPhase::Cancelled) << touch.id;
  EXPECT_FALSE(input.PointerUp());
  EXPECT_FALSE(input.PointerHeld());
  // Cancelled touches stay listed for one frame, so that listeners can see them, but no longer
  // count as down.
  EXPECT_EQ(input.TouchCount(), 0);
  input.BeginFrame();
  EXPECT_TRUE(input.Touches().empty());
}

}  // namespace
}  // namespace engine
