// The free coins and free experience as the app builds them: the trigger that opens the free-coins
// popup after some result screens (and, once the shop exists, on leaving it for home), the popup over
// every screen, and the two rewarded buttons on home's top bar, beside the coins and the level.
#pragma once

#include <memory>

#include "app/services.hpp"
#include "hud/summary/summary_features.hpp"
#include "profile/free_coins/free_coins_controller.hpp"
#include "profile/free_coins/free_coins_popup.hpp"
#include "profile/ui/resources_top_panel.hpp"
#include "shell/home/home_layout.hpp"
#include "widgets/kit.hpp"

namespace app {

class FreeCoins {
 public:
  FreeCoins(widgets::Kit& kit, Services& services, engine::Node& canvas, profile::UI_ResourcesTopPanel& topPanel);

  // What the match's summary asks of the free coins.
  hud::SummaryFeatures SummaryFeatures();
  void AddHomeButtons(const shell::HomeLayout& home);
  // The shop hands its screen to the trigger here.
  profile::FreeCoinsController& Controller() { return *controller_; }

 private:
  widgets::Kit& kit_;
  Services& services_;
  profile::UI_ResourcesTopPanel& topPanel_;
  std::unique_ptr<profile::FreeCoinsController> controller_;
};

}  // namespace app
