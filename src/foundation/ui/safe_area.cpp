/*
 * Computes the clear rectangle from the screen's insets and the bottom reserve, and lays nodes out
 * inside it on each change.
 */
#include "foundation/ui/safe_area.hpp"

#include <algorithm>

#include "engine/scene/node.hpp"

namespace foundation {

void SafeAreaSystem::SetScreen(const engine::ui::ScreenMetrics& screen) {
  screen_ = screen;
  Apply();
}

void SafeAreaSystem::SetBottomReserve(float pixels) {
  bottomReserve_ = pixels;
  Apply();
}

void SafeAreaSystem::Apply() {
  const glm::vec4 insets = screen_.safeInsets;  // left, bottom, right, top
  // The reserve overlaps the inset instead of adding to it: on 1080x1920 with insets of only 90 at
  // the top and 60 at the bottom, a reserve of 150 gives {0, 90, 1080, 1680}.
  const float bottom = std::max(insets.y, bottomReserve_);
  glm::vec4 area{insets.x, insets.w, screen_.pixels.x - insets.x - insets.z, screen_.pixels.y - bottom - insets.w};
  if (area == safeArea) return;
  safeArea = area;
  onSafeAreaChanged.Invoke();
}

void SafeAreaBehaviour::OnEnable() {
  changes_ = safeAreaSystem_.onSafeAreaChanged.Subscribe([this] { Apply(); });
  Apply();
}

// The node stretches over its canvas, less what lies outside the safe rectangle.
void SafeAreaBehaviour::Apply() {
  auto* canvas = GetNode().GetInParents<engine::ui::Canvas>();
  if (!canvas) return;
  const auto& screen = canvas->Screen();
  const glm::vec4 area = safeAreaSystem_.safeArea;
  // Turns the rectangle back into left, bottom, right and top margins; {0, 90, 1080, 1680} on
  // 1080x1920 gives {0, 150, 0, 90} before scaling.
  const glm::vec4 pixels{area.x, screen.pixels.y - area.y - area.w, screen.pixels.x - area.x - area.z, area.y};
  GetNode().Stretch(glm::max(pixels, glm::vec4(0)) / screen.Scale());
}

}  // namespace foundation
