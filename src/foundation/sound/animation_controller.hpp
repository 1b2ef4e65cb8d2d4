// Holds the running tween sequence of an animated widget so that it can be stopped from outside:
// a box that closes mid-animation shows its end state and plays nothing more.
#pragma once

#include "engine/tween/tween.hpp"

namespace foundation {

class AnimationController {
 public:
  void SetSequence(engine::TweenRef sequence) { sequence_ = sequence; }
  bool Running() const { return sequence_.Active(); }

  // Rewinds the running sequence, then kills it with completion and forgets it.
  void Stop();

 private:
  engine::TweenRef sequence_;
};

}  // namespace foundation
