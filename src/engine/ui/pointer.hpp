// What touches can reach and how components hear about them. A node is hit through a component that
// is a RaycastTarget, or an Image marked as one; the event system then hands the touch to the nearest
// PressHandler and DragHandler at or above the node hit, so a button inside a scroll view presses and
// the view drags.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.hpp"

namespace engine::ui {

class EventSystem;

struct PointerEvent {
  int id = 0;                // the finger
  glm::vec2 screen{0};       // pixels from the top left
  glm::vec2 canvas{0};       // canvas units from the centre, y up
  glm::vec3 world{0};        // on the plane z = 0
  glm::vec2 pressScreen{0};  // where the finger went down
  glm::vec2 pressCanvas{0};
  EventSystem* system = nullptr;  // that delivered the event
};

class RaycastTarget {
 public:
  virtual ~RaycastTarget() = default;
  // Off: touches pass through as if the target were not there.
  virtual bool RaycastEnabled() const { return true; }
  // Growth of the touch area beyond the node's rectangle (left, bottom, right, top), so a small
  // picture can still have a touch area of a finger's size.
  glm::vec4 touchPadding{0};
};

class PressHandler {
 public:
  virtual ~PressHandler() = default;
  // Whether the control accepts touches now; an ignored touch is still stopped by its target.
  virtual bool Interactable() const { return true; }
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  // The press ended, by a release or because the finger began to drag.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  // Released over the same control without having dragged.
  virtual void OnClick(const PointerEvent& /*event*/) {}
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  // A finger went down over the handler; whether it will drag is not known yet.
  virtual void OnInitializeDrag(const PointerEvent& /*event*/) {}
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

class FocusHandler {
 public:
  virtual ~FocusHandler() = default;
  virtual void OnLoseFocus() = 0;
};

// A plain target that stops touches: a backdrop, a panel, a full-screen input blocker.
class TouchArea : public Component, public RaycastTarget {};

}  // namespace engine::ui
