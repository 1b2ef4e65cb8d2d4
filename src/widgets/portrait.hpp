// A round portrait: the picture clipped to a circle inside a ring.
#pragma once

#include <string>

#include "engine/render/image.hpp"
#include "widgets/kit.hpp"

namespace widgets {

enum class RingColor { White, Gold, Green };

struct Portrait {
  engine::Node& node;
  engine::Image& picture;
  engine::Image& ring;
};

Portrait MakePortrait(engine::Node& parent, std::string name, const engine::SpriteFrame& picture, const Place& place,
                      RingColor ring = RingColor::White);

}  // namespace widgets
