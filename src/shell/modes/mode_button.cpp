/*
 * Plays the press animation and passes the button's mode on when clicked.
 */
#include "shell/modes/mode_button.hpp"

#include "engine/tween/node_tweens.hpp"

namespace shell {
namespace {
constexpr float kPressScale = 0.7f;
constexpr float kPressSeconds = 0.1f;
}  // namespace

void DominoesModeButton::OnButtonClick() {
  // Two yoyo loops shrink it to 0.7 and back, 0.1 seconds each way.
  engine::tween::ScaleLocal(GetNode(), kPressScale, kPressSeconds)
      .Loops(2, engine::LoopType::Yoyo)
      .SetEase(engine::Ease::InOutQuad);
  // Without an isOnline_ function the choice counts as offline.
  if (choose_) choose_(mode_, isOnline_ && isOnline_(), true);
}

}  // namespace shell
