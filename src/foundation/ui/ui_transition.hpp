// How a screen or popup root appears and goes: a screen fades or slides in, a popup fades in its dim
// and scales its card up. A transition only animates; the root decides when to open and close.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tween/tween.hpp"

namespace engine {
class Node;
}

namespace foundation {

class UITransition {
 public:
  virtual ~UITransition() = default;
  virtual float Duration() const = 0;
  virtual std::vector<engine::TweenRef> Open(engine::Node& content) = 0;
  virtual std::vector<engine::TweenRef> Close(engine::Node& content) = 0;
};

// Shows and hides at once.
std::shared_ptr<UITransition> InstantTransition();
// Fades the whole content.
std::shared_ptr<UITransition> FadeTransition(float seconds = 0.2f);
// Slides the content in from the right edge (or the left) and out the other way.
std::shared_ptr<UITransition> SlideTransition(float seconds = 0.3f, bool fromRight = true);
// Fades the content (the dim) and scales the node named `card` inside it up from a little smaller.
std::shared_ptr<UITransition> PopupTransition(float seconds = 0.25f, std::string card = "Card");

}  // namespace foundation
