// Keeping a rectangle clear of cut-outs, rounded corners and system bars. The safe-area system holds
// the part of the screen left clear, in screen pixels, and tells when it changes; SafeAreaBehaviour
// follows it, and SimpleSafeArea follows the device's insets without one.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/canvas.hpp"

namespace foundation {

class SafeAreaSystem {
 public:
  // x, y, width, height in screen pixels from the top left.
  glm::vec4 safeArea{0, 0, 1080, 1920};
  engine::Event<> onSafeAreaChanged;

  // Takes the clear part of a screen from its size and insets.
  void SetScreen(const engine::ui::ScreenMetrics& screen);
  // Pixels at the bottom that something of the app's own covers, such as a banner ad.
  void SetBottomReserve(float pixels);
  const engine::ui::ScreenMetrics& Screen() const { return screen_; }

 private:
  void Apply();

  engine::ui::ScreenMetrics screen_;
  float bottomReserve_ = 0;
};

class SafeAreaBehaviour : public engine::Component {
 public:
  // The system must be known before the component is first enabled.
  explicit SafeAreaBehaviour(SafeAreaSystem& safeAreaSystem) : safeAreaSystem_(safeAreaSystem) {}

 protected:
  void OnEnable() override;
  void OnDisable() override { changes_.Reset(); }
  void Start() override { Apply(); }

 private:
  void Apply();

  SafeAreaSystem& safeAreaSystem_;
  engine::Subscription changes_;
};

class SimpleSafeArea : public engine::ui::SafeArea {};

}  // namespace foundation
