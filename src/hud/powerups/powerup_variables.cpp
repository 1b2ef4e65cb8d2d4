/*
 * Registers the settings and stored flags of the power-ups and finds the switches that belong to
 * one of them. The names of the switches are built from PowerupKey, which the bar's layout also
 * uses for its node names and text keys, so a change to its result reaches all of these.
 */
#include "hud/powerups/powerup_variables.hpp"

#include <cctype>
#include <string>

namespace hud {

namespace {
foundation::StoredVariable::Identity Stored(std::string key) { return {key, key}; }

}  // namespace

// Puts an underscore before each capital but the first and lowers the case, so ShowDominoes
// becomes show_dominoes.
std::string PowerupKey(match::EPowerup powerup) {
  std::string key;
  for (char c : match::PowerupName(powerup)) {
    // The cast is needed because isupper and tolower are undefined for negative char values.
    if (std::isupper(static_cast<unsigned char>(c)) && !key.empty()) key += '_';
    key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return key;
}

PowerupVariables::PowerupVariables(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote)
    : redrawRoundLimit(registry, remote, Stored("redraw_round_limit")),
      showAdsAsDefaultBehaviour(registry, remote, Stored("powerups_ads_as_default")),
      showPowerupsNames(registry, remote, Stored("powerups_show_names")),
      rewardedOnlyLuckyDraw(registry, remote, Stored("lucky_draw_rewarded_only")),
      rewardedOnlyRedraw(registry, remote, Stored("redraw_dominoes_rewarded_only")),
      rewardedOnlyShowDominoes(registry, remote, Stored("show_dominoes_rewarded_only")),
      rewardedOnlyHints(registry, remote, Stored("hints_rewarded_only")),
      changeDominoStep2Tutorial(registry, Stored("change_domino_step2_tutorial"), false) {
  // Entry i belongs to kButtonPowerups[i], and Of relies on that order. Each pointer is filled
  // here, so callers can dereference it without a check.
  for (size_t i = 0; i < kButtonPowerups.size(); ++i) {
    const std::string key = PowerupKey(kButtonPowerups[i]);
    auto& entry = switches[i];
    entry.enabled = std::make_unique<foundation::BoolVariable_Configurable>(registry, remote, Stored(key + "_enabled"));
    entry.unlockLevel =
        std::make_unique<foundation::IntVariable_Configurable>(registry, remote, Stored(key + "_unlock_level"));
    // Takes no remote config, unlike the two above, and starts as false.
    entry.tutorialShown = std::make_unique<foundation::BoolVariable>(registry, Stored(key + "_unlock_shown"), false);
  }
}

const PowerupVariables::Switches& PowerupVariables::Of(match::EPowerup powerup) const {
  for (size_t i = 0; i < kButtonPowerups.size(); ++i) {
    if (kButtonPowerups[i] == powerup) return switches[i];
  }
  // A power-up outside the list gets the first entry's switches.
  return switches.front();
}

}  // namespace hud
