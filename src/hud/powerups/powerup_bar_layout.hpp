// The power-up bar as a picture: four purple keys in a row under the hand, the wide redraw key
// that stands in for them, the lucky-draw key in the boneyard, each with its well-paid ad form, and
// the unlock bubble with its hand over them.
#pragma once

#include "foundation/ads/rewarded_ads_handler.hpp"
#include "foundation/sound/audio_controller.hpp"
#include "hud/powerups/powerup_bar.hpp"
#include "widgets/kit.hpp"

namespace hud {

struct PowerupBarSpec {
  widgets::Kit& kit;
  engine::Node& barSlot;
  engine::Node& luckyDrawSlot;
  // Over the board, for the bubble and the hands.
  engine::Node& overlay;
  PowerupsController& controller;
  foundation::RewardedAdsHandler& ads;
  foundation::AudioController& audio;
  engine::Random& random;
  foundation::Resource& coins;
  PowerupVariables& variables;
  foundation::BoolVariable& isTutorialActive;
  UI_PowerupController::Parts parts;
};

UI_PowerupController& BuildPowerupBar(const PowerupBarSpec& spec);

}  // namespace hud
