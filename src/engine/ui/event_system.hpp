// Routes each finger to the topmost touch target under it and drives the pointer handlers: a press,
// a release, a click when released over the same control without dragging, and a drag once the finger
// has moved past a small threshold. It also answers which named controls a touch would reach now,
// which is what automated play taps on. Put it on a node near the root so it runs before other updates.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/pointer.hpp"

namespace engine::ui {

// Canvas units a finger must move before a press becomes a drag.
inline constexpr float kDragThreshold = 24;

struct ControlInfo {
  std::string name;
  glm::vec4 rect{0};  // touch area in screen pixels: x, y, width, height
  glm::vec2 Center() const { return glm::vec2(rect) + glm::vec2(rect.z, rect.w) * 0.5f; }
};

class EventSystem : public Component {
 public:
  explicit EventSystem(Input& input) : input_(input) {}

  // The platform reports the screen; every canvas takes its size from here.
  void SetScreen(const ScreenMetrics& screen);
  const ScreenMetrics& Screen() const { return screen_; }

  // While blocked, no touch reaches the UI and touches under way are cancelled.
  void SetBlocked(bool blocked);
  bool Blocked() const { return blocked_; }

  // The node of the topmost target under a screen position, if any.
  Node* HitTest(glm::vec2 screen);
  // Named, interactable controls whose touch area a touch at its centre would reach.
  std::vector<ControlInfo> Controls();
  std::optional<ControlInfo> FindControl(const std::string& name);
  // Clicks the named control as a tap at its centre would, when a tap could reach it now; false
  // when none could.
  bool Click(const std::string& name);

  // A control that keeps focus until a touch lands elsewhere (a text field); the one that loses it
  // hears so if it is a FocusHandler.
  void SetFocus(Component* focus);
  Component* Focus() const { return focus_.Get(); }

 protected:
  void Update(float deltaSeconds) override;

 private:
  struct Target {
    Node* node;
    Component* component;
    glm::vec4 padding;
    glm::vec4 clip;
    int order;
    size_t sequence;
    bool interactable;
  };
  struct Pointer {
    int id;
    Handle<Component> press;
    Handle<Component> drag;
    PointerEvent event;
    bool pressing = false;
    bool dragging = false;
  };

  void SyncCanvases();
  std::vector<Target> Targets();
  void Collect(Node& node, glm::vec4 clip, bool interactable, std::vector<Target>& out, int order);
  const Target* TopmostAt(const std::vector<Target>& targets, glm::vec2 screen) const;
  PointerEvent MakeEvent(const Touch& touch);
  // Handlers run with a pointer in hand, so nothing they do may add or remove pointers meanwhile.
  void RouteTouches();
  void Begin(const Touch& touch);
  void Move(Pointer& pointer, const Touch& touch);
  void End(Pointer& pointer, const Touch& touch, bool cancelled);
  void CancelAll();

  Input& input_;
  ScreenMetrics screen_;
  std::vector<Pointer> pointers_;
  Handle<Component> focus_;
  bool blocked_ = false;
  bool updating_ = false;
  bool cancelPending_ = false;
};

}  // namespace engine::ui
