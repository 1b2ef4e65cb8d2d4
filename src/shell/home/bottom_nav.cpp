/*
 * Shows which tab is selected and opens a tab's screen on a click. The two directions are
 * separate: a click activates the tab's state without touching the buttons, which are redrawn when
 * the UI system reports a state that belongs to a tab. A button swaps its two faces either at
 * once, as in Start, or by a cross-fade. The buttons must be set before Start, which draws them.
 */
#include "shell/home/bottom_nav.hpp"

#include "engine/tween/node_tweens.hpp"
#include "engine/ui/canvas_group.hpp"

namespace shell {
namespace {

engine::ui::CanvasGroup& Group(engine::Node& face) {
  auto* group = face.Get<engine::ui::CanvasGroup>();
  return group ? *group : face.Add<engine::ui::CanvasGroup>();
}

}  // namespace

BottomNavPanelButton::BottomNavPanelButton(Faces faces)
    : inactive_(faces.inactive), active_(faces.active), activeIcon_(faces.activeIcon), blink_(faces.blinkEffect) {}

void BottomNavPanelButton::SetStateNoAnim(bool isActive) {
  if (!inactive_ || !active_) return;
  active_->SetActive(isActive);
  inactive_->SetActive(!isActive);
  if (isActive && blink_) blink_->Activate(kBlinkDelayNoAnim);
}

void BottomNavPanelButton::SetStateWithAnim(bool isActive) {
  auto* inactive = inactive_.Get();
  auto* active = active_.Get();
  auto* icon = activeIcon_.Get();
  if (!inactive || !active || !icon) return;
  // The wanted face being on already ends the call, so repeating a state restarts no fade.
  if (isActive ? active->ActiveSelf() : inactive->ActiveSelf()) return;
  auto& tweens = engine::TweenSystem::Current();
  tweens.Kill(*inactive, true);
  tweens.Kill(*active, true);
  // Opacities are set before both faces are switched on, so the fade begins from the old look: on
  // selecting, inactive at 1 and active at 0.
  Group(*inactive).SetAlpha(isActive ? 1 : 0);
  Group(*active).SetAlpha(isActive ? 0 : 1);
  icon->SetLocalScale(glm::vec3(kIconRestScale));
  inactive->SetActive(true);
  active->SetActive(true);
  Fade(*inactive, isActive ? 1 : 0, isActive ? 0 : 1, !isActive);
  Fade(*active, isActive ? 0 : 1, isActive ? 1 : 0, isActive);
  engine::tween::ScaleLocal(*icon, glm::vec3(isActive ? 1 : kIconRestScale), kFadeSeconds)
      .SetEase(engine::Ease::OutCubic);
  if (blink_) blink_->Activate(kBlinkDelay);
}

// A face that fades to 0 is switched off only on completion, as it must stay on to be seen fading.
void BottomNavPanelButton::Fade(engine::Node& face, float from, float to, bool showAfter) {
  engine::tween::Float(face, from, to, kFadeSeconds, [&face](float alpha) {
    Group(face).SetAlpha(alpha);
  }).OnComplete([&face, showAfter] { face.SetActive(showAfter); });
}

void BottomNavPanel::SetButtons(Buttons buttons) {
  for (int i = 0; i < kTabs; ++i) {
    if (!buttons[i]) continue;
    buttons_[i] = *buttons[i];
    if (!states_[i]) buttons[i]->GetNode().SetActive(false);
  }
}

void BottomNavPanel::Start() {
  for (int i = 0; i < kTabs; ++i) {
    auto* button = buttons_[i].Get();
    if (!button) continue;
    button->SetStateNoAnim(i == kHome);
  }
  stateChanged_ =
      parts_.uiSystem.onStateChanged.Subscribe([this](foundation::UIStateBase& state, bool) { OnStateChanged(state); });
}

void BottomNavPanel::OnStateChanged(const foundation::UIStateBase& state) {
  for (int i = 0; i < kTabs; ++i) {
    if (states_[i] == &state) SetStateChange(i);
  }
}

void BottomNavPanel::SetStateChange(int index) {
  for (int i = 0; i < kTabs; ++i) {
    if (auto* button = buttons_[i].Get()) SetState(*button, i == index, true);
  }
}

void BottomNavPanel::SetState(BottomNavPanelButton& button, bool isActive, bool withAnim) {
  if (!withAnim) {
    button.SetStateNoAnim(isActive);
    return;
  }
  parts_.hapticController.Selection();
  button.SetStateWithAnim(isActive);
}

void BottomNavPanel::SetState(int index) {
  if (index < 0 || index >= kTabs || !states_[index]) return;
  double now = parts_.clock.RealTime();
  // The wait runs from the last accepted click, and refused ones do not extend it: with 0.5, after
  // a click at 10.0 one at 10.4 is dropped and one at 10.6 opens.
  if (now - lastAction_ < clickDelay) return;
  states_[index]->Activate();
  lastAction_ = now;
}

}  // namespace shell
