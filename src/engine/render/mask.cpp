/*
 * Opens a mask with a quad of the shape laid over the node's rectangle and closes it once the
 * children have drawn. The two calls must stay paired, as the pop does not say which mask it ends.
 */
#include "engine/render/mask.hpp"

#include <array>

#include "engine/scene/node.hpp"

namespace engine {

void Mask::Draw(DrawContext& context) {
  Rect r = GetNode().LocalRect();
  auto at = [&](glm::vec2 local, glm::vec2 uv) {
    return Vertex{glm::vec3(context.world * glm::vec4(local, 0, 1)), uv, static_cast<float>(shape.page), 0xffffffff};
  };
  // Corners run clockwise from the top left; v grows downwards, so the top edge takes uvMin.y.
  std::array<Vertex, 4> quad{at({r.min.x, r.Max().y}, shape.uvMin), at(r.Max(), {shape.uvMax.x, shape.uvMin.y}),
                             at({r.Max().x, r.min.y}, shape.uvMax), at(r.min, {shape.uvMin.x, shape.uvMax.y})};
  static constexpr std::array<uint16_t, 6> kIndices{0, 1, 2, 0, 2, 3};
  context.list.PushMask(quad, kIndices);
}

void Mask::AfterChildren(DrawContext& context) { context.list.PopMask(); }

}  // namespace engine
