#include "foundation/ui/safe_area.hpp"

#include "engine/scene/node.hpp"

namespace foundation {

void SafeAreaSystem::SetScreen(const engine::ui::ScreenMetrics& screen) {
  const glm::vec4 insets = screen.safeInsets;  // left, bottom, right, top
  glm::vec4 area{insets.x, insets.w, screen.pixels.x - insets.x - insets.z, screen.pixels.y - insets.y - insets.w};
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
  const glm::vec4 pixels{area.x, screen.pixels.y - area.y - area.w, screen.pixels.x - area.x - area.z, area.y};
  GetNode().Stretch(glm::max(pixels, glm::vec4(0)) / screen.Scale());
}

}  // namespace foundation
