// A viewport that scrolls a larger content rectangle under a finger. Released, the content glides
// on and slows down; pulled past an end it stretches with resistance and springs back inside. The
// viewport clips what the content draws and what touches can reach in it.
#pragma once

#include "engine/ui/pointer.hpp"

namespace engine::ui {

class ScrollView : public Component, public RaycastTarget, public DragHandler {
 public:
  enum class Axis { Vertical, Horizontal };

  explicit ScrollView(Axis axis = Axis::Vertical) : axis(axis) {}

  // The content node, a child of the viewport; the view moves its anchored position.
  void SetContent(Node& content) { content_ = content; }
  Node* Content() const { return content_.Get(); }

  // 0 at the start (top or left), 1 at the end.
  float Position() const;
  void SetPosition(float position);
  float Velocity() const { return velocity_; }
  void StopMovement() { velocity_ = 0; }

  // Elastic ends stretch under a pull and spring back; clamped ones stop the content dead.
  enum class Movement { Elastic, Clamped };

  // A bar that shows how much of the content is in view and where: its handle, a child of the bar,
  // is anchored along the bar. The bar hides while all the content fits.
  void SetScrollbar(Node& bar, Node& handle);

  Axis axis;
  Movement movement = Movement::Elastic;
  bool inertia = true;
  // The fraction of velocity that remains after one second of gliding.
  float decelerationRate = 0.135f;
  // About how long the content takes to spring back inside, in seconds.
  float elasticity = 0.1f;

  void OnInitializeDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 protected:
  void Awake() override;
  void LateUpdate(float deltaSeconds) override;

 private:
  int AxisIndex() const { return axis == Axis::Vertical ? 1 : 0; }
  float PointerOnAxis(const PointerEvent& event) const;
  float ContentOffset() const;
  void SetContentOffset(float offset);
  // How far the content must move to be back inside along the axis; 0 when it is.
  float Overshoot(float offset) const;
  float ScrollRange() const;
  float ViewLength() const;

  void UpdateScrollbar();

  Handle<Node> content_;
  Handle<Node> bar_;
  Handle<Node> handle_;
  bool dragging_ = false;
  float dragStartPointer_ = 0;
  float dragStartOffset_ = 0;
  float previousOffset_ = 0;
  float velocity_ = 0;  // content units a second
  float springVelocity_ = 0;
};

}  // namespace engine::ui
