/*
 * Turns pointer events into press feedback, clicks and on/off values. A press sets pressed_, tints
 * the node and starts a squash tween, and the release, or being disabled, undoes this from the
 * scale stored in Awake. A toggle that turns on tells its group, which turns the others off
 * through their own SetIsOn.
 */
#include "engine/ui/button.hpp"

#include "engine/render/graphic.hpp"
#include "engine/scene/node.hpp"
#include "engine/tween/node_tweens.hpp"

namespace engine::ui {
namespace {

constexpr float kSquashSeconds = 0.08f;
constexpr float kSpringSeconds = 0.3f;

}  // namespace

std::function<void()>& Selectable::PressSound() {
  static std::function<void()> sound;
  return sound;
}

// The scale that presses return to is read once here; a node rescaled later goes back to this one
// after a press.
void Selectable::Awake() { restScale_ = GetNode().LocalScale(); }

void Selectable::SetInteractable(bool interactable) {
  if (interactable == interactable_) return;
  interactable_ = interactable;
  // The release depends on pressed_ and not on interactable_, so it still works after the flag is
  // cleared.
  if (!interactable && pressed_) OnPointerUp({});
  GetNode().SetGroupAlpha(interactable ? 1 : kDisabledAlpha);
}

void Selectable::Tint(Color color) {
  if (auto* graphic = GetNode().Get<Graphic>()) graphic->SetTint(color);
}

void Selectable::OnPointerDown(const PointerEvent& /*event*/) {
  if (!interactable_) return;
  pressed_ = true;
  Tint(colors.pressed);
  if (auto& sound = PressSound()) sound();
  if (!squash) return;
  // Stops a spring still running from the last release, as both tweens would write the scale.
  scaleTween_.Kill();
  scaleTween_ = tween::ScaleLocal(GetNode(), restScale_ * kPressedScale, kSquashSeconds).SetEase(Ease::OutQuad);
}

void Selectable::OnPointerUp(const PointerEvent& /*event*/) {
  if (!pressed_) return;
  pressed_ = false;
  Tint(colors.normal);
  if (!squash) return;
  scaleTween_.Kill();
  scaleTween_ = tween::ScaleLocal(GetNode(), restScale_, kSpringSeconds).SetEase(Ease::OutBack);
}

void Selectable::OnDisable() {
  // A control hidden mid-press must not stay squashed.
  if (!pressed_) return;
  pressed_ = false;
  // Killed before the scale is set, or a running squash would overwrite it on the next step.
  scaleTween_.Kill();
  GetNode().SetLocalScale(restScale_);
  Tint(colors.normal);
}

void Button::OnClick(const PointerEvent& /*event*/) {
  if (Interactable()) clicked.Invoke();
}

// The others in the group go off, and raise their own `changed`, before this toggle raises its
// own. `notify` silences this toggle only.
void Toggle::SetIsOn(bool on, bool notify) {
  if (on == isOn_) return;
  isOn_ = on;
  if (on && group_) group_->TurnedOn(*this);
  if (notify) changed.Invoke(on);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (auto* old = group_.Get()) old->Unregister(*this);
  group_ = group;
  if (group) group->Register(*this);
}

void Toggle::OnClick(const PointerEvent& /*event*/) {
  if (!Interactable()) return;
  if (isOn_ && group_ && !group_->allowSwitchOff) return;
  SetIsOn(!isOn_);
}

void Toggle::OnDestroy() { SetGroup(nullptr); }

void ToggleGroup::Register(Toggle& toggle) {
  toggles_.emplace_back(toggle);
  // A toggle that joins while on wins over the one already on.
  if (toggle.IsOn()) TurnedOn(toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
  // Handles whose toggle no longer exists are dropped along the way.
  std::erase_if(toggles_, [&](const Handle<Toggle>& h) { return !h || h.Get() == &toggle; });
}

void ToggleGroup::TurnedOn(Toggle& toggle) {
  for (auto& other : toggles_) {
    if (other && other.Get() != &toggle) other->SetIsOn(false);
  }
}

}  // namespace engine::ui
