// Image draws a sprite frame over its node's rectangle: stretched (optionally keeping the picture's
// aspect), nine-sliced by the frame's borders, tiled at the picture's own size, or partly filled
// for bars and countdowns. A node without a rectangle, in the 3D scene, uses `size` about its origin.
#pragma once

#include <glm/glm.hpp>

#include "engine/render/graphic.hpp"

namespace engine {

struct Rect;

class Image : public Graphic {
 public:
  enum class Mode { Simple, Sliced, Tiled, Filled };
  enum class Fill { Horizontal, Vertical, Radial };
  // Where a fill starts: horizontal fills use Left or Right, vertical ones Bottom or Top, and a
  // radial fill sweeps from the middle of that edge.
  enum class Origin { Bottom, Right, Top, Left };

  Image() = default;
  explicit Image(const SpriteFrame& frame, Color tint = Color::White()) : sprite(frame), color(tint) {}

  SpriteFrame sprite;
  Color color = Color::White();
  Mode mode = Mode::Simple;
  bool preserveAspect = false;
  Fill fill = Fill::Horizontal;
  Origin origin = Origin::Left;
  float fillAmount = 1;
  bool clockwise = true;
  Blend blend = Blend::Premultiplied;
  bool raycastTarget = true;  // whether touches stop at it
  glm::vec2 size{0};          // for nodes without a rectangle

  // The rectangle drawn over, in the node's space.
  Rect DrawRect() const;

  void Draw(DrawContext& context) override;
};

}  // namespace engine
