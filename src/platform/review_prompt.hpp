// Asks the player to review the game. A phone shows the store's own sheet; the desktop raises
// `requested`, which the game answers with an in-game popup.
#pragma once

namespace platform {

class ReviewPrompt {
 public:
  virtual ~ReviewPrompt() = default;
  virtual void Ask() = 0;
};

}  // namespace platform
