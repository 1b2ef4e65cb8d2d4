/*
 * Runs the settings screen while it is active. Activation fills in the version, listens to the
 * switches, fetches the endpoints record and draws each switch from its flag; deactivation drops
 * the listeners. A player's change and the opening draw both go through Change, which stores the
 * value before it draws.
 */
#include "shell/settings/settings_screen.hpp"

#include "foundation/localization/localizer.hpp"

namespace shell {

void DominoesSettings::Activated() {
  UIBehaviour_Component::Activated();
  if (auto* localized = applicationVersion_.GetNode().Get<foundation::LocalizedLabel>()) {
    localized->SetKey("app_version", std::string(services_.version));
  } else {
    applicationVersion_.SetText(services_.version);
  }
  // Cleared first, so a second activation without a Deactivated between does not leave two
  // listeners on a switch.
  listeners_.Clear();
  for (size_t i = 0; i < options_.size(); ++i) {
    auto option = static_cast<SettingOption>(i);
    listeners_ += options_[i].view.Toggle().changed.Subscribe([this, option](bool on) { Change(option, on); });
  }
  endpointConfig_ = services_.endpoints ? services_.endpoints() : nullptr;
  // Writing each stored value back through its change draws its switch as it stands.
  for (size_t i = 0; i < options_.size(); ++i) {
    Change(static_cast<SettingOption>(i), options_[i].variable.Value(), false);
  }
}

void DominoesSettings::Deactivated() {
  UIBehaviour_Component::Deactivated();
  listeners_.Clear();
}

void DominoesSettings::Change(SettingOption option, bool isOn, bool animate) {
  auto& [view, variable] = options_[static_cast<size_t>(option)];
  variable.SetValue(isOn);
  view.Toggle().SetIsOn(isOn, false);
  view.Show(isOn, animate);
}

// The getter is passed rather than the address itself, because there may be no record to read it
// from.
void DominoesSettings::SupportClick() { Open(&foundation::EndpointsConfigVariable::ContactURL); }
void DominoesSettings::PrivacyPolicyClick() { Open(&foundation::EndpointsConfigVariable::PrivacyPolicyURL); }
void DominoesSettings::TermsAndConditionsClick() { Open(&foundation::EndpointsConfigVariable::TermsAndConditionsURL); }

void DominoesSettings::Open(const std::string& (foundation::EndpointsConfigVariable::*address)() const) {
  // The opener logs an empty address and opens nothing, as it does without a record.
  services_.urlOpener.Open(endpointConfig_ ? (endpointConfig_->*address)() : std::string());
}

}  // namespace shell
