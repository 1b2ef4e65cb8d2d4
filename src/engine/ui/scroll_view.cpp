/*
 * Turns finger drags into movement of the content along one axis and carries that movement on
 * after the release. The drag handlers place the content straight from the finger. LateUpdate then
 * measures velocity during a drag, or else brings the content back from beyond an end or lets it
 * glide. Both sides share velocity_ and dragging_, and both ask Overshoot whether an end was
 * passed. The scrollbar is updated last, from the offset the content ended with.
 */
#include "engine/ui/scroll_view.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"

namespace engine::ui {
namespace {

// Glides slower than this, in content units a second, come to rest.
constexpr float kRestSpeed = 1;
// A spring back this close to the end, in content units, is done.
constexpr float kRestDistance = 0.05f;

// The distance the content follows a finger that pulls it `overshoot` past an end.
float RubberDelta(float overshoot, float viewLength) {
  // The result keeps the sign of overshoot and levels off towards viewLength, so a harder pull
  // gains less and less. With a view of 1000, a pull of 100 gives (1 - 1 / 1.055) * 1000, about
  // 52.
  return (1 - 1 / (std::abs(overshoot) * 0.55f / viewLength + 1)) * viewLength * (overshoot < 0 ? -1.0f : 1.0f);
}

// A critically damped approach to `target` in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  float omega = 2 / std::max(smoothTime, 1e-4f);
  float x = omega * dt;
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // A long step or a high velocity can carry the result past the target. It is then put exactly on
  // it with no velocity left, so the spring does not swing out the other side.
  if ((target - current > 0) == (result > target)) {
    result = target;
    velocity = 0;
  }
  return result;
}

}  // namespace

void ScrollView::Awake() {
  if (!GetNode().Get<RectClip>()) GetNode().Add<RectClip>();
}

float ScrollView::ContentOffset() const { return content_ ? content_->LocalPosition()[AxisIndex()] : 0; }

void ScrollView::SetContentOffset(float offset) {
  if (!content_) return;
  glm::vec2 anchored = content_->AnchoredPosition();
  anchored[AxisIndex()] += offset - ContentOffset();
  content_->SetAnchoredPosition(anchored);
}

float ScrollView::ViewLength() const { return GetNode().LocalRect().size[AxisIndex()]; }

float ScrollView::ScrollRange() const {
  return content_ ? std::max(content_->LocalRect().size[AxisIndex()] - ViewLength(), 0.0f) : 0;
}

float ScrollView::Overshoot(float offset) const {
  if (!content_) return 0;
  int a = AxisIndex();
  Rect view = GetNode().LocalRect();
  Rect content = content_->LocalRect();
  float lo = content.min[a] + offset;
  float hi = lo + content.size[a];
  // The start is the top of a vertical list and the left of a horizontal one.
  bool fits = content.size[a] <= view.size[a];
  // The result is a signed correction: with the view from -500 to 500, the top of a longer content
  // at 450 gives 50, a move up. Content that fits goes back to its start, whichever way it was
  // pulled.
  if (axis == Axis::Vertical) {
    if (fits || hi < view.Max()[a]) return view.Max()[a] - hi;
    return lo > view.min[a] ? view.min[a] - lo : 0;
  }
  if (fits || lo > view.min[a]) return view.min[a] - lo;
  return hi < view.Max()[a] ? view.Max()[a] - hi : 0;
}

float ScrollView::Position() const {
  float range = ScrollRange();
  if (range <= 0 || !content_) return 0;
  int a = AxisIndex();
  Rect view = GetNode().LocalRect();
  Rect content = content_->LocalRect();
  float lo = content.min[a] + ContentOffset();
  // How far the content has moved from where it sits at the start.
  float moved = axis == Axis::Vertical ? lo + content.size[a] - view.Max()[a] : view.min[a] - lo;
  return moved / range;
}

void ScrollView::SetPosition(float position) {
  float range = ScrollRange();
  float delta = (std::clamp(position, 0.0f, 1.0f) - Position()) * range;
  // Scrolling on moves vertical content up but horizontal content left, hence the two signs. With
  // a range of 500, going from 0.2 to 0.5 is a move of 150.
  SetContentOffset(ContentOffset() + (axis == Axis::Vertical ? delta : -delta));
  velocity_ = 0;
}

float ScrollView::PointerOnAxis(const PointerEvent& event) const {
  return GetNode().InverseTransformPoint(event.world)[AxisIndex()];
}

void ScrollView::OnInitializeDrag(const PointerEvent& /*event*/) { velocity_ = 0; }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  dragging_ = true;
  velocity_ = 0;
  dragStartPointer_ = PointerOnAxis(event);
  dragStartOffset_ = ContentOffset();
  previousOffset_ = dragStartOffset_;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging_) return;
  // Worked out from where the drag began, not from the last event, so the resistance applied below
  // does not build up from event to event.
  float offset = dragStartOffset_ + PointerOnAxis(event) - dragStartPointer_;
  if (float over = Overshoot(offset); over != 0) {
    offset += movement == Movement::Clamped ? over : over - RubberDelta(over, ViewLength());
  }
  SetContentOffset(offset);
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) { dragging_ = false; }

void ScrollView::LateUpdate(float dt) {
  if (!content_ || dt <= 0) return;
  float offset = ContentOffset();
  if (dragging_) {
    float speed = (offset - previousOffset_) / dt;
    // The velocity closes dt * 10 of its gap to the measured speed, a sixth at 60 frames a second.
    // This evens out jerky input, and a finger that rests before lifting lets the velocity fade
    // instead of throwing the content.
    velocity_ += (speed - velocity_) * std::min(dt * 10, 1.0f);
  } else if (float over = Overshoot(offset); over != 0 && movement == Movement::Clamped) {
    SetContentOffset(offset + over);
    velocity_ = 0;
  } else if (over != 0) {
    // The glide's velocity goes into the spring as it is, so content that runs past an end
    // stretches further before it turns back.
    float settled = SmoothDamp(offset, offset + over, velocity_, elasticity, dt);
    if (std::abs(offset + over - settled) < kRestDistance && std::abs(velocity_) < kRestSpeed) {
      settled = offset + over;
      velocity_ = 0;
    }
    SetContentOffset(settled);
  } else if (inertia && velocity_ != 0) {
    // The power of dt keeps the slowdown independent of frame rate: at the default rate, 1000
    // units a second fall to about 367 after half a second.
    velocity_ *= std::pow(decelerationRate, dt);
    if (std::abs(velocity_) < kRestSpeed) velocity_ = 0;
    SetContentOffset(offset + velocity_ * dt);
  } else {
    velocity_ = 0;
  }
  previousOffset_ = ContentOffset();
  UpdateScrollbar();
}

void ScrollView::SetScrollbar(Node& bar, Node& handle) {
  bar_ = bar;
  handle_ = handle;
  UpdateScrollbar();
}

void ScrollView::UpdateScrollbar() {
  Node* bar = bar_.Get();
  Node* handle = handle_.Get();
  if (!bar || !handle || !content_) return;
  float contentLength = content_->LocalRect().size[AxisIndex()];
  bool needed = contentLength > ViewLength() + 0.5f;
  if (bar->ActiveSelf() != needed) bar->SetActive(needed);
  if (!needed) return;
  // A view of 1000 over content of 4000 gives a handle of 0.25; halfway through, it spans 0.375 to
  // 0.625. The lower limit keeps the handle visible on very long content.
  float size = std::clamp(ViewLength() / contentLength, 0.05f, 1.0f);
  float position = std::clamp(Position(), 0.0f, 1.0f);
  // A vertical bar runs from the bottom up, so the start of the content is at its top.
  float start = axis == Axis::Vertical ? (1 - position) * (1 - size) : position * (1 - size);
  glm::vec2 lo(0), hi(1);
  lo[AxisIndex()] = start;
  hi[AxisIndex()] = start + size;
  RectLayout layout = handle->Layout();
  if (layout.anchorMin == lo && layout.anchorMax == hi && layout.sizeDelta == glm::vec2(0)) return;
  layout.anchorMin = lo;
  layout.anchorMax = hi;
  layout.sizeDelta = glm::vec2(0);
  layout.anchoredPosition = glm::vec2(0);
  handle->SetLayout(layout);
}

}  // namespace engine::ui
