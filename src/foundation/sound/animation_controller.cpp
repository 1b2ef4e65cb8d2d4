/*
 * Stops a sequence only while it is active, so repeated calls do nothing.
 */
#include "foundation/sound/animation_controller.hpp"

namespace foundation {

void AnimationController::Stop() {
  if (!sequence_.Active()) return;
  if (auto state = sequence_.State()) state->Goto(0);
  sequence_.Kill(true);
  sequence_ = {};
}

}  // namespace foundation
