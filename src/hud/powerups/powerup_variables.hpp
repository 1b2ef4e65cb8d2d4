// The remote switches, unlock levels and limits of the power-ups, and the stored flags of their
// unlock bubbles, each under its key in data/remote_config.json or in the saved progress.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "foundation/remote/configurable.hpp"
#include "match/powerup.hpp"

namespace hud {

// The power-ups that have a button: lucky draw to show dominoes, less extra time.
inline constexpr std::array<match::EPowerup, 6> kButtonPowerups{
    match::EPowerup::LuckyDraw,    match::EPowerup::ChangeDomino, match::EPowerup::RedrawDominoes,
    match::EPowerup::RemoveDomino, match::EPowerup::Hints,        match::EPowerup::ShowDominoes};

// The snake-case name that the power-up's keys, controls and texts use: "lucky_draw", "hints".
std::string PowerupKey(match::EPowerup powerup);

struct PowerupVariables {
  PowerupVariables(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote);

  // One power-up's switch, unlock level and stored unlock-bubble flag.
  struct Switches {
    std::unique_ptr<foundation::BoolVariable_Configurable> enabled;
    std::unique_ptr<foundation::IntVariable_Configurable> unlockLevel;
    std::unique_ptr<foundation::BoolVariable> tutorialShown;
  };
  const Switches& Of(match::EPowerup powerup) const;

  std::array<Switches, kButtonPowerups.size()> switches;
  foundation::IntVariable_Configurable redrawRoundLimit;
  foundation::BoolVariable_Configurable showAdsAsDefaultBehaviour;
  foundation::BoolVariable_Configurable showPowerupsNames;
  foundation::BoolVariable_Configurable rewardedOnlyLuckyDraw;
  foundation::BoolVariable_Configurable rewardedOnlyRedraw;
  foundation::BoolVariable_Configurable rewardedOnlyShowDominoes;
  foundation::BoolVariable_Configurable rewardedOnlyHints;
  foundation::BoolVariable changeDominoStep2Tutorial;
};

}  // namespace hud
