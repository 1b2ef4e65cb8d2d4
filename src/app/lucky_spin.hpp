// The lucky spin as the app builds it: the wheel's rules over the player's stock of spins, the
// wheel and prize popups over every screen, and the button on home that opens the wheel. A prize
// that a stopped game left unpaid is paid as the app starts.
#pragma once

#include <memory>

#include "app/services.hpp"
#include "engine/core/random.hpp"
#include "profile/lucky_spin/lucky_spin.hpp"
#include "profile/ui/resources_top_panel.hpp"
#include "shell/home/home_layout.hpp"
#include "widgets/kit.hpp"

namespace app {

class LuckySpinScreens {
 public:
  LuckySpinScreens(widgets::Kit& kit, Services& services, engine::Node& canvas,
                   profile::UI_ResourcesTopPanel& topPanel);

  void AddHomeButton(const shell::HomeLayout& home);
  profile::LuckySpin& Spin() { return *luckySpin_; }

 private:
  widgets::Kit& kit_;
  Services& services_;
  // The wheel draws from a source of its own, so that a spin never moves the deals that follow it.
  // It is seeded from the wall clock, which under the driver starts at the same moment every run.
  engine::Random random_;
  std::unique_ptr<profile::LuckySpin> luckySpin_;
};

}  // namespace app
