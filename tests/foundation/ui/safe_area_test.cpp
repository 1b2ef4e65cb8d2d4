#include <gtest/gtest.h>

#include "engine/ui/ui_fixture.hpp"
#include "foundation/ui/safe_area.hpp"

namespace foundation {
namespace {

using SafeAreaTest = engine::testing::UiTest;

// A 1080 x 2340 phone with a notch of 90 pixels at the top and a bar of 60 at the bottom.
TEST_F(SafeAreaTest, TheBehaviourFollowsTheSystemsSafeRectangle) {
  const engine::ui::ScreenMetrics screen{.pixels = {1080, 2340}, .safeInsets = {0, 60, 0, 90}};
  events->SetScreen(screen);
  SafeAreaSystem system;
  system.SetScreen(screen);
  EXPECT_EQ(system.safeArea, glm::vec4(0, 90, 1080, 2190));

  auto& safe = canvas->AddChild("safe");
  safe.Add<SafeAreaBehaviour>(system);
  Step();
  EXPECT_NEAR(safe.Size().y, 2190, 1e-3);

  int changes = 0;
  auto counted = system.onSafeAreaChanged.Subscribe([&] { ++changes; });
  const engine::ui::ScreenMetrics clear{.pixels = {1080, 2340}};
  events->SetScreen(clear);
  system.SetScreen(clear);
  system.SetScreen(clear);
  Step();
  EXPECT_EQ(changes, 1);
  EXPECT_NEAR(safe.Size().y, 2340, 1e-3);
}

}  // namespace
}  // namespace foundation
