// The home screen: where a player chooses how to play, online or not. It is the root of the home
// state; the choice of a mode is handed to whoever starts matches.
#pragma once

#include <functional>

#include "foundation/ui/home_screen.hpp"
#include "foundation/variables/serializers.hpp"
#include "shell/home/home_layout.hpp"

namespace shell {

class HomeScreen : public foundation::UI_HomeScreen {
 public:
  struct Actions {
    // A mode was chosen, to be played online or not.
    std::function<void(PlayMode, bool online)> play;
    std::function<void()> openSettings;
  };

  HomeScreen(foundation::UISystem& ui, const foundation::UIState& state, foundation::UI_HomeScreen::Services services,
             HomeLayout layout, foundation::BoolVariable& online, Actions actions);

 protected:
  void Awake() override;

 private:
  void ShowOnline(bool animate);
  void Choose(PlayMode mode);

  HomeLayout layout_;
  foundation::BoolVariable& online_;
  Actions actions_;
  engine::Subscriptions subscriptions_;
};

}  // namespace shell
