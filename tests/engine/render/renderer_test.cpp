#include <gtest/gtest.h>

#include <vector>

#include "engine/render/draw_list.hpp"
#include "gl_fixture.hpp"

namespace engine {
namespace {

using RendererTest = testing::GlTest;

// A rectangle in pixel-world units (origin at the centre, y up) of one frame's picture.
std::vector<Vertex> Quad(glm::vec2 min, glm::vec2 max, const SpriteFrame& frame, Color color, float z = 0) {
  uint32_t c = PackColor(color);
  auto page = static_cast<float>(frame.page);
  return {{{min.x, max.y, z}, frame.uvMin, page, c},
          {{max.x, max.y, z}, {frame.uvMax.x, frame.uvMin.y}, page, c},
          {{max.x, min.y, z}, frame.uvMax, page, c},
          {{min.x, min.y, z}, {frame.uvMin.x, frame.uvMax.y}, page, c}};
}

void ExpectColor(glm::ivec4 actual, glm::ivec4 expected, int tolerance = 2) {
  for (int c = 0; c < 4; ++c) EXPECT_NEAR(actual[c], expected[c], tolerance) << "channel " << c;
}

TEST_F(RendererTest, QuadLandsOnItsPixels) {
  DrawList list;
  // Screen pixels 16..48 across and 8..24 down.
  list.AddQuads(Quad({-16, 8}, {16, 24}, textures.White(), Color::Hex(0x3366cc)));
  Draw(list);
  ExpectColor(Pixel(20, 12), {0x33, 0x66, 0xcc, 255});
  ExpectColor(Pixel(47, 23), {0x33, 0x66, 0xcc, 255});
  ExpectColor(Pixel(20, 30), {0, 0, 0, 255});
  ExpectColor(Pixel(10, 12), {0, 0, 0, 255});
  EXPECT_EQ(renderer->LastDrawCalls(), 1);
}

}  // namespace
}  // namespace engine
