/*
 * Sets the button's root active or not, rereading switch and rounds at each activation.
 */
#include "profile/lucky_spin/lucky_spin_feature.hpp"

namespace profile {

void UI_LuckySpinFeature::Activated() {
  UI_FeatureController::Activated();
  CheckState();
}

void UI_LuckySpinFeature::CheckState() { parts_.root.SetActive(FeatureEnabled() && IsUnlocked()); }

}  // namespace profile
