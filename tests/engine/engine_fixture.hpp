// An engine stepped by hand in frames of 1/60 s.
#pragma once

#include <gtest/gtest.h>

#include "engine/engine.hpp"

namespace engine::testing {

class EngineTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(kFrame);
  }
  void RunFor(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }
  Node& Root() { return engine.GetScene().Root(); }

  Engine engine{7};
};

}  // namespace engine::testing
