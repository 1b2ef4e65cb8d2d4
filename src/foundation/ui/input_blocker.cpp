/*
 * Mirrors into the event system whether inputBlocker_ holds any process.
 */
#include "foundation/ui/input_blocker.hpp"

namespace foundation {

void InputBlocker::Start() {
  changes_ = inputBlocker_.Subscribe([this] { Apply(); });
  // Picks up processes that were already held before the subscription.
  Apply();
}

void InputBlocker::OnDestroy() {
  changes_.Reset();
  if (eventSystem_) eventSystem_->SetBlocked(false);
}

void InputBlocker::Apply() {
  if (eventSystem_) eventSystem_->SetBlocked(!inputBlocker_.IsEmpty());
}

}  // namespace foundation
