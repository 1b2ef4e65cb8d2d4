// The power-ups of the match screen: their remote tuning and stored flags, the payment over the
// profile's stocks, the coins and the rewarded ads, the bar under the hand with the lucky-draw key
// in the boneyard; with no ad to be had they open the shared no-video popup. The time-out popup
// sells extra time through them.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/random.hpp"
#include "foundation/ui/ui_state.hpp"
#include "hud/powerups/powerup_variables.hpp"
#include "hud/powerups/powerups_controller.hpp"
#include "widgets/kit.hpp"

namespace hud {
struct LevelHudLayout;
class LevelUIController;
class UI_PowerupController;
}  // namespace hud

namespace match {
class GameplaySystem;
}

namespace app {

class Services;

class PowerupParts {
 public:
  PowerupParts(Services& services, widgets::Kit& kit);
  ~PowerupParts();

  // Builds the bar into the HUD and hands it to the HUD's controller.
  void BuildBar(hud::LevelHudLayout& layout, hud::LevelUIController& hud, std::function<bool()> isOnline);
  // Lets the payment reach the match.
  void Connect(match::GameplaySystem& gameplay);
  // The time-out popup's extra time: `grant` runs once it has been paid for and used.
  void PayForExtraTime(std::function<void()> grant);
  bool ExtraTimePaidByAd() const;

  hud::PowerupsController& Controller() { return *controller_; }

 private:
  class MatchUser;

  Services& services_;
  widgets::Kit& kit_;
  hud::PowerupVariables variables_;
  std::unique_ptr<hud::PowerupsController> controller_;
  std::unique_ptr<MatchUser> user_;
  hud::UI_PowerupController* bar_ = nullptr;
  // The keys' unlock sparks draw from a source of their own, so that a burst never changes the
  // deals and moves that follow it.
  engine::Random sparks_{1};
};

}  // namespace app
