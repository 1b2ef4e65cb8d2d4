// The online and offline switch of the modes menu. It follows the connection until the player
// chooses; going online needs a connection, going offline always works, and the choice holds for as
// long as the switch lives.
#pragma once

#include <functional>

#include "foundation/remote/internet_reachability.hpp"
#include "foundation/ui/ui_state.hpp"
#include "foundation/ui/ui_widgets.hpp"

namespace shell {

class OnlineOfflineToggleButton : public foundation::ButtonElement {
 public:
  // Draws the switch's two faces for the state, sliding when `animate`.
  using Faces = std::function<void(bool online, bool animate)>;

  OnlineOfflineToggleButton(foundation::InternetReachability& reachability, foundation::UIStateBase& noInternetState,
                            Faces faces)
      : reachability_(reachability), noInternetState_(noInternetState), faces_(std::move(faces)) {}

  bool IsOnline() const { return isOnline_; }
  // Takes the connection's state again, unless the player chose; the argument is not read.
  void SetButton(bool hasInternet);
  void ToggleButton(bool animate = false);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnButtonClick() override;

 private:
  foundation::InternetReachability& reachability_;
  foundation::UIStateBase& noInternetState_;
  Faces faces_;
  bool isOnline_ = false;
  // -1 follows the connection; 1 and 0 are the player's choice of online and offline.
  int forcedValue_ = -1;
  engine::Subscription connection_;
};

}  // namespace shell
