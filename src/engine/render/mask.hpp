// Mask: what the node's subtree draws shows only where the mask's picture covers the node's
// rectangle, as a round portrait shows only inside its circle.
#pragma once

#include "engine/render/graphic.hpp"

namespace engine {

class Mask : public Graphic {
 public:
  Mask() = default;
  explicit Mask(const SpriteFrame& shape) : shape(shape) {}

  SpriteFrame shape;

  void Draw(DrawContext& context) override;
  void AfterChildren(DrawContext& context) override;
};

}  // namespace engine
