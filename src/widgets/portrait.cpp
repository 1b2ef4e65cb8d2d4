/*
 * Builds a round portrait as one node holding two children: a circular mask with the picture
 * beneath it, and the ring beside that mask so that it is not clipped.
 */
#include "widgets/portrait.hpp"

#include "engine/render/mask.hpp"
#include "widgets/art.hpp"

namespace widgets {
namespace {

const engine::SpriteFrame& Ring(RingColor color) {
  // White leaves the switch and takes the plain ring below, as would a value outside the enum.
  switch (color) {
    case RingColor::Gold:
      return art::ui::portrait_ring_gold;
    case RingColor::Green:
      return art::ui::portrait_ring_green;
    case RingColor::White:
      break;
  }
  return art::ui::portrait_ring;
}

// The picture shows inside the ring's opening, a little smaller than the ring.
constexpr float kOpening = 0.84f;

}  // namespace

Portrait MakePortrait(engine::Node& parent, std::string name, const engine::SpriteFrame& picture, const Place& place,
                      RingColor ring) {
  auto& node = Add(parent, std::move(name), place);
  glm::vec2 size = node.Size();
  // On a 200 by 200 node the opening is 168 across and sits 4 units above the centre.
  auto& maskNode = Add(node, "mask", Place::Centre({0, size.y * 0.02f}, size * kOpening));
  maskNode.Add<engine::Mask>(art::ui::mask_circle);
  auto& image = Picture(maskNode, "picture", picture, Place::Fill());
  auto& ringImage = Picture(node, "ring", Ring(ring), Place::Fill());
  return {node, image, ringImage};
}

}  // namespace widgets
