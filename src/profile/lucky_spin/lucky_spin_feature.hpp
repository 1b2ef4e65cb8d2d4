// The lucky spin's button on home. It shows while the remote switch is on and once the player has
// played the remote number of rounds. Decided each time home opens.
#pragma once

#include "foundation/variables/serializers.hpp"
#include "profile/lucky_spin/lucky_spin.hpp"
#include "widgets/feature/feature_controller.hpp"

namespace profile {

class UI_LuckySpinFeature : public widgets::UI_FeatureController {
 public:
  struct Parts {
    const LuckySpinVariables& variables;
    // Rounds played, counted over every match.
    const foundation::IntVariable& roundsCompleted;
    engine::Node& root;
  };

  explicit UI_LuckySpinFeature(Parts parts)
      : UI_FeatureController({.featureEnabled = &parts.variables.enabled,
                              .featureUnlock = &parts.variables.unlock,
                              .featureRoot = &parts.root}),
        parts_(parts) {}

  void Activated() override;
  void CheckState();
  bool IsUnlocked() const { return parts_.roundsCompleted.Value() >= FeatureUnlock(); }

 private:
  Parts parts_;
};

}  // namespace profile
