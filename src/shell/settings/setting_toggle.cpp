/*
 * Opening loads the flag into the toggle and only then subscribes, so showing the screen stores
 * nothing; each later change goes to the flag first, and the handles are drawn from the flag.
 */
#include "shell/settings/setting_toggle.hpp"

namespace shell {

void UIToggle_Setting::Activated() {
  UIBehaviour_Component::Activated();
  toggle_.SetIsOn(settingVariable_.Value(), false);
  ReloadView();
  changed_ = toggle_.changed.Subscribe([this](bool) { OnValueChanged(); });
}

void UIToggle_Setting::Deactivated() {
  UIBehaviour_Component::Deactivated();
  changed_.Reset();
}

void UIToggle_Setting::OnValueChanged() {
  settingVariable_.SetValue(toggle_.IsOn());
  ReloadView();
}

void UIToggle_Setting::ReloadView() {
  bool on = settingVariable_.Value();
  handleOn_.SetActive(on);
  handleOff_.SetActive(!on);
}

}  // namespace shell
