/*
 * Shows the root at once when the active state arrives and schedules a hide for other states;
 * returning clears the flag that the scheduled hide checks.
 */
#include "widgets/feature/state_controller.hpp"

#include <algorithm>

#include "engine/scene/routines.hpp"

namespace widgets {

void UI_StateController::OnEnable() {
  transitions_ = uiSystem_.onStatesWillTransition.Subscribe(
      [this](foundation::UIStateBase*, foundation::UIStateBase& newState) { OnTransition(newState); });
}

void UI_StateController::OnTransition(const foundation::UIStateBase& newState) {
  // Tested first, so an ignored state neither shows the root nor cancels a pending hide.
  if (std::ranges::find(ignoreStates_, &newState) != ignoreStates_.end()) return;
  if (&newState == &activeState_) {
    isDelayedCheckActive_ = false;
    if (root_) root_->SetActive(true);
    return;
  }
  isDelayedCheckActive_ = true;
  engine::Routines::Current().After(*this, kHideDelay, [this] {
    if (isDelayedCheckActive_ && root_) root_->SetActive(false);
  });
}

}  // namespace widgets
