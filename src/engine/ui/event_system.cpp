/*
 * Turns the frame's touches into calls on pointer handlers. Update passes touches to Begin, Move
 * or End, which keep a Pointer per finger between frames. What a finger hits comes from Targets, a
 * list gathered afresh from the scene tree and sorted back to front, and from TopmostAt, which
 * searches it from the front. Controls and Click use the same hit test, so their answers follow
 * what a finger would reach. A block raised by a handler during routing cancels the pointers
 * through cancelPending_ once routing has stopped.
 */
#include "engine/ui/event_system.hpp"

#include <algorithm>
#include <utility>

#include "engine/render/image.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas_group.hpp"

namespace engine::ui {
namespace {

constexpr glm::vec4 kEverywhere{-1e9f, -1e9f, 2e9f, 2e9f};

// The nearest component at or above `node` that implements the handler `T`.
template <typename T>
Component* FindHandler(Node* node) {
  // Walking up lets a touch on a picture inside a button reach the button. The result is a
  // Component rather than a T, so it can be held in a Handle<Component> and compared with focus_.
  for (; node; node = node->Parent()) {
    for (size_t i = 0; i < node->ComponentCount(); ++i) {
      Component& c = node->ComponentAt(i);
      if (dynamic_cast<T*>(&c) && c.ActiveAndEnabled()) return &c;
    }
  }
  return nullptr;
}

bool RectContains(glm::vec4 rect, glm::vec2 p) {
  return p.x >= rect.x && p.y >= rect.y && p.x <= rect.x + rect.z && p.y <= rect.y + rect.w;
}

}  // namespace

void EventSystem::SetScreen(const ScreenMetrics& screen) {
  screen_ = screen;
  SyncCanvases();
}

void EventSystem::SyncCanvases() {
  if (!GetScene()) return;
  for (auto* canvas : Canvas::All()) {
    if (canvas->GetScene() == GetScene()) canvas->SetScreen(screen_);
  }
}

void EventSystem::SetBlocked(bool blocked) {
  blocked_ = blocked;
  // Unblocking does not withdraw a cancel already pending, so blocking and unblocking within one
  // update still cancels the touches.
  if (!blocked) return;
  // A handler that blocks runs while a pointer is in hand, so the cancel waits for the update's end.
  if (updating_) {
    cancelPending_ = true;
  } else {
    CancelAll();
  }
}

// Visits parents before children, so the sequence follows the tree. Order, clip and interactable
// are passed down by value: what a node changes reaches its subtree and not its siblings. A target
// under a non-interactable group stays in the list and still covers what lies beneath it.
void EventSystem::Collect(Node& node, glm::vec4 clip, bool interactable, std::vector<Target>& out, int order) {
  if (!node.ActiveInHierarchy() || node.Destroyed()) return;
  if (auto sorting = node.SortingOrder()) order = *sorting;
  if (auto* group = node.Get<CanvasGroup>(); group && group->Enabled()) {
    if (!group->blocksRaycasts) return;
    interactable = interactable && group->interactable;
  }
  for (size_t i = 0; i < node.ComponentCount(); ++i) {
    Component& c = node.ComponentAt(i);
    if (!c.ActiveAndEnabled()) continue;
    if (auto* target = dynamic_cast<RaycastTarget*>(&c); target && target->RaycastEnabled()) {
      out.push_back({&node, &c, target->touchPadding, clip, order, out.size(), interactable});
    } else if (auto* image = dynamic_cast<Image*>(&c); image && image->raycastTarget) {
      out.push_back({&node, &c, glm::vec4(0), clip, order, out.size(), interactable});
    }
  }
  // Narrowed after the node's own targets were added, so a RectClip cuts the children and not the
  // node itself.
  if (auto* rectClip = node.Get<RectClip>(); rectClip && rectClip->Enabled()) {
    clip = IntersectRects(clip, ScreenRectOf(node, screen_));
  }
  for (size_t i = 0; i < node.ChildCount(); ++i) Collect(node.Child(i), clip, interactable, out, order);
}

std::vector<EventSystem::Target> EventSystem::Targets() {
  std::vector<Target> targets;
  if (GetScene()) Collect(GetScene()->Root(), kEverywhere, true, targets, 0);
  // Drawing sorts by order and keeps tree order within one, so the last of the sorted list is on top.
  std::ranges::sort(targets, [](const Target& a, const Target& b) {
    // Comparing the sequence keeps tree order within one sorting order, which this sort would not
    // do by itself because it is not stable.
    return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
  });
  return targets;
}

// The result points into `targets`, so the caller must keep that vector alive. The clip is tested
// in screen pixels, the rectangle in the node's own space, where its rotation and scale are
// already undone. Padding widens the rectangle but not the clip.
const EventSystem::Target* EventSystem::TopmostAt(const std::vector<Target>& targets, glm::vec2 screen) const {
  glm::vec3 world = screen_.ScreenToWorld(screen);
  for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
    if (!RectContains(it->clip, screen) || !it->node->IsRect()) continue;
    glm::vec2 local(it->node->InverseTransformPoint(world));
    Rect rect = it->node->LocalRect();
    glm::vec4 pad = it->padding;
    if (local.x >= rect.min.x - pad.x && local.y >= rect.min.y - pad.y && local.x <= rect.Max().x + pad.z &&
        local.y <= rect.Max().y + pad.w) {
      return &*it;
    }
  }
  return nullptr;
}

Node* EventSystem::HitTest(glm::vec2 screen) {
  auto targets = Targets();
  const Target* hit = TopmostAt(targets, screen);
  return hit ? hit->node : nullptr;
}

std::vector<ControlInfo> EventSystem::Controls() {
  SyncCanvases();
  std::vector<ControlInfo> controls;
  if (blocked_) return controls;
  auto targets = Targets();
  glm::vec4 screenRect{0, 0, screen_.pixels};
  for (const auto& target : targets) {
    auto* press = dynamic_cast<PressHandler*>(target.component);
    if (!press || !target.interactable || !press->Interactable() || target.node->Name().empty()) continue;
    // Only the visible part counts: on a screen 1080 wide, a control from x 1000 to 1200 is tested
    // at x 1040, not at 1100.
    glm::vec4 rect =
        IntersectRects(ScreenRectOf(*target.node, screen_, target.padding), IntersectRects(target.clip, screenRect));
    if (rect.z <= 0 || rect.w <= 0) continue;
    ControlInfo info{target.node->Name(), rect};
    const Target* top = TopmostAt(targets, info.Center());
    // A child drawn over the control may be the topmost target; that is fine as long as the
    // handler found from it is this control.
    if (top && FindHandler<PressHandler>(top->node) == target.component) {
      controls.push_back(std::move(info));
    }
  }
  return controls;
}

std::optional<ControlInfo> EventSystem::FindControl(const std::string& name) {
  for (auto& control : Controls()) {
    if (control.name == name) return control;
  }
  return std::nullopt;
}

void EventSystem::SetFocus(Component* focus) {
  Component* old = focus_.Get();
  if (old == focus) return;
  // Stored before the old component is told, so an OnLoseFocus that checks Focus() no longer finds
  // itself there and does not call back.
  focus_ = focus;
  if (auto* handler = dynamic_cast<FocusHandler*>(old)) handler->OnLoseFocus();
}

bool EventSystem::Click(const std::string& name) {
  const auto control = FindControl(name);
  if (!control) return false;
  auto* press = dynamic_cast<PressHandler*>(FindHandler<PressHandler>(HitTest(control->Center())));
  if (!press || !press->Interactable()) return false;
  const glm::vec2 at = control->Center();
  press->OnClick(MakeEvent(Touch{.id = -1, .position = at, .start = at}));
  return true;
}

PointerEvent EventSystem::MakeEvent(const Touch& touch) {
  return {.id = touch.id,
          .screen = touch.position,
          .canvas = screen_.ScreenToCanvas(touch.position),
          .world = screen_.ScreenToWorld(touch.position),
          .pressScreen = touch.start,
          .pressCanvas = screen_.ScreenToCanvas(touch.start),
          .system = this};
}

void EventSystem::Update(float /*deltaSeconds*/) {
  SyncCanvases();
  updating_ = true;
  RouteTouches();
  updating_ = false;
  if (std::exchange(cancelPending_, false)) CancelAll();
  // Erased only after routing, since Move and End hold references into pointers_. After a cancel
  // the list is empty, and a finger still down is ignored until it begins a new touch.
  std::erase_if(pointers_, [this](const Pointer& p) {
    return std::ranges::none_of(input_.Touches(), [&](const Touch& t) {
      return t.id == p.id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Cancelled;
    });
  });
}

void EventSystem::RouteTouches() {
  for (const auto& touch : input_.Touches()) {
    if (cancelPending_) return;
    auto it = std::ranges::find(pointers_, touch.id, &Pointer::id);
    if (touch.phase == TouchPhase::Began) {
      if (!blocked_ && it == pointers_.end()) Begin(touch);
      continue;
    }
    if (it == pointers_.end()) continue;
    bool over = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
    if (over) {
      End(*it, touch, touch.phase == TouchPhase::Cancelled);
    } else {
      Move(*it, touch);
    }
  }
}

void EventSystem::Begin(const Touch& touch) {
  auto targets = Targets();
  const Target* hit = TopmostAt(targets, touch.position);
  Pointer pointer{.id = touch.id, .event = MakeEvent(touch)};
  // Focus is dropped even when the touch lands on nothing or on a non-interactable target; only a
  // touch whose press handler is the focused component keeps it.
  if (auto* focus = focus_.Get(); focus && (!hit || FindHandler<PressHandler>(hit->node) != focus)) SetFocus(nullptr);
  if (hit && hit->interactable) {
    // Looked up separately, so a button inside a draggable view can take the press while the view
    // takes the drag.
    pointer.press = FindHandler<PressHandler>(hit->node);
    pointer.drag = FindHandler<DragHandler>(hit->node);
  }
  auto* press = dynamic_cast<PressHandler*>(pointer.press.Get());
  if (press && !press->Interactable()) pointer.press = nullptr, press = nullptr;
  pointers_.push_back(pointer);
  if (auto* drag = dynamic_cast<DragHandler*>(pointer.drag.Get())) drag->OnInitializeDrag(pointers_.back().event);
  // OnInitializeDrag may have blocked the UI; pressing then stays false, so no release is sent for
  // a press that was not announced.
  if (press && !blocked_) {
    pointers_.back().pressing = true;
    press->OnPointerDown(pointers_.back().event);
  }
}

void EventSystem::Move(Pointer& pointer, const Touch& touch) {
  pointer.event = MakeEvent(touch);
  // Measured from where the touch began, not from the last move: an offset of (18, -16) is about
  // 24.1 units and starts a drag. The press ends here even without a drag handler, so no click can
  // follow.
  if (!pointer.dragging && glm::distance(pointer.event.canvas, pointer.event.pressCanvas) >= kDragThreshold) {
    pointer.dragging = true;
    if (auto* press = dynamic_cast<PressHandler*>(pointer.press.Get()); press && pointer.pressing) {
      press->OnPointerUp(pointer.event);
    }
    pointer.pressing = false;
    if (auto* drag = dynamic_cast<DragHandler*>(pointer.drag.Get())) drag->OnBeginDrag(pointer.event);
  }
  if (pointer.dragging && !blocked_) {
    if (auto* drag = dynamic_cast<DragHandler*>(pointer.drag.Get())) drag->OnDrag(pointer.event);
  }
}

void EventSystem::End(Pointer& pointer, const Touch& touch, bool cancelled) {
  pointer.event = MakeEvent(touch);
  if (pointer.dragging) {
    if (auto* drag = dynamic_cast<DragHandler*>(pointer.drag.Get())) drag->OnEndDrag(pointer.event);
    return;
  }
  auto* press = dynamic_cast<PressHandler*>(pointer.press.Get());
  if (!press || !pointer.pressing) return;
  pointer.pressing = false;
  press->OnPointerUp(pointer.event);
  if (cancelled || blocked_) return;
  // Gathered again because OnPointerUp may have changed the tree. The click needs the same handler
  // under the finger as at the press.
  auto targets = Targets();
  const Target* hit = TopmostAt(targets, touch.position);
  if (hit && hit->interactable && pointer.press.Get() == FindHandler<PressHandler>(hit->node) &&
      press->Interactable()) {
    press->OnClick(pointer.event);
  }
}

void EventSystem::CancelAll() {
  // Taken out first: a handler here may block again.
  auto pointers = std::exchange(pointers_, {});
  for (auto& pointer : pointers) {
    if (auto* drag = dynamic_cast<DragHandler*>(pointer.drag.Get()); drag && pointer.dragging) {
      drag->OnEndDrag(pointer.event);
    }
    // A cancelled press gets its release, so the control does not stay pressed, but no click.
    if (auto* press = dynamic_cast<PressHandler*>(pointer.press.Get()); press && pointer.pressing) {
      press->OnPointerUp(pointer.event);
    }
  }
}

}  // namespace engine::ui
