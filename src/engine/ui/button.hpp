// Controls that a tap operates. A Selectable answers a press with a squash of its node and a tint of
// its node's Graphic, and fades its node (so a CanvasGroup belongs on another node) while it is not
// interactable. A Button reports clicks; a Toggle holds an on/off value, alone or as one of a group
// of which at most one is on.
#pragma once

#include <functional>

#include "engine/core/event.hpp"
#include "engine/scene/math.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/pointer.hpp"

namespace engine::ui {

struct SelectableColors {
  Color normal = Color::White();
  Color pressed = Color::Hex(0xd8d8d8);
};

class Selectable : public Component, public RaycastTarget, public PressHandler {
 public:
  static constexpr float kPressedScale = 0.92f;
  static constexpr float kDisabledAlpha = 0.5f;

  bool Interactable() const override { return interactable_; }
  void SetInteractable(bool interactable);
  bool Pressed() const { return pressed_; }
  SelectableColors colors;
  // Whether a press squashes the node.
  bool squash = true;

  // Played on every press of any selectable; the app sets it once.
  static void SetPressSound(std::function<void()> sound) { PressSound() = std::move(sound); }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  static std::function<void()>& PressSound();
  void Tint(Color color);

  glm::vec3 restScale_{1};
  TweenRef scaleTween_;
  bool interactable_ = true;
  bool pressed_ = false;
};

class Button : public Selectable {
 public:
  Event<> clicked;
  void OnClick(const PointerEvent& event) override;
};

class ToggleGroup;

class Toggle : public Selectable {
 public:
  bool IsOn() const { return isOn_; }
  // Sets the value; `notify` says whether `changed` hears of it.
  void SetIsOn(bool on, bool notify = true);
  void SetGroup(ToggleGroup* group);
  Event<bool> changed;
  void OnClick(const PointerEvent& event) override;

 protected:
  void OnDestroy() override;

 private:
  Handle<ToggleGroup> group_;
  bool isOn_ = false;
};

// Keeps at most one of its toggles on; unless switching off is allowed, tapping the one that is on
// leaves it on.
class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

 private:
  friend class Toggle;
  void Register(Toggle& toggle);
  void Unregister(Toggle& toggle);
  void TurnedOn(Toggle& toggle);
  std::vector<Handle<Toggle>> toggles_;
};

}  // namespace engine::ui
