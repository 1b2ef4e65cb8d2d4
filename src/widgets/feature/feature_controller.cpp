/*
 * Reads the remote switch once per activation; a later change shows at the next one.
 */
#include "widgets/feature/feature_controller.hpp"

namespace widgets {

void UI_FeatureController::Activated() {
  UIBehaviour_Component::Activated();
  if (!featureEnabled_) return;
  if (auto* root = FeatureRoot()) root->SetActive(featureEnabled_->Value() != reversed_);
}

}  // namespace widgets
