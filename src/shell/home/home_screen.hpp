// The home screen: where a player chooses how to play. The choice of a mode is handed to whoever
// starts matches.
#pragma once

#include <functional>

#include "engine/scene/component.hpp"
#include "shell/home/home_layout.hpp"

namespace shell {

class HomeScreen : public engine::Component {
 public:
  struct Actions {
    // A mode was chosen, to be played online or not.
    std::function<void(PlayMode, bool online)> play;
  };

  HomeScreen(HomeLayout layout, Actions actions);

  bool Online() const { return online_; }
  void SetOnline(bool online, bool animate);

 protected:
  void Awake() override;

 private:
  void Choose(PlayMode mode);

  HomeLayout layout_;
  Actions actions_;
  bool online_ = true;
  engine::Subscriptions subscriptions_;
};

}  // namespace shell
