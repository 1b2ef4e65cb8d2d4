/*
 * Keeps the online flag in step with the connection until a click stores a forced value that
 * outranks it, and passes the flag to the faces callback to be drawn.
 */
#include "shell/modes/online_toggle.hpp"

namespace shell {

void OnlineOfflineToggleButton::OnEnable() {
  ButtonElement::OnEnable();
  connection_ = reachability_.onInternetConnectionChanged.Subscribe([this](bool online) { SetButton(online); });
}

void OnlineOfflineToggleButton::OnDisable() {
  ButtonElement::OnDisable();
  connection_.Reset();
}

void OnlineOfflineToggleButton::SetButton(bool) {
  isOnline_ = forcedValue_ == -1 ? reachability_.hasInternet() : forcedValue_ == 1;
  ToggleButton();
}

void OnlineOfflineToggleButton::ToggleButton(bool animate) {
  if (faces_) faces_(isOnline_, animate);
}

void OnlineOfflineToggleButton::OnButtonClick() {
  // Going offline passes without a connection; only a switch to online asks for one.
  if (isOnline_ || reachability_.hasInternet()) {
    isOnline_ = !isOnline_;
    forcedValue_ = isOnline_ ? 1 : 0;
  } else {
    noInternetState_.Activate();
  }
  ToggleButton(true);
}

}  // namespace shell
