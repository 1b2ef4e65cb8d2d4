// The desktop's review prompt: an event that the game answers with an in-game popup.
#pragma once

#include "engine/core/event.hpp"
#include "platform/review_prompt.hpp"

namespace platform {

class EventReviewPrompt final : public ReviewPrompt {
 public:
  void Ask() override { requested.Invoke(); }
  engine::Event<> requested;
};

}  // namespace platform
