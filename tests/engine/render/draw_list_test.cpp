#include <gtest/gtest.h>

#include <vector>

#include "engine/render/draw_list.hpp"

namespace engine {
namespace {

TEST(DrawList, LongRunsOfQuadsStayAddressable) {
  // More quads than 16-bit indices reach from one item's first vertex.
  std::vector<Vertex> quads(4 * 20000);
  for (size_t i = 0; i < quads.size(); ++i) quads[i].position.x = static_cast<float>(i);
  DrawList list;
  list.AddQuads(quads);
  ASSERT_EQ(list.Items().size(), 2u);
  size_t drawn = 0;
  for (const auto& item : list.Items()) {
    for (uint32_t k = 0; k < item.indexCount; ++k) {
      uint32_t vertex = item.firstVertex + list.Indices()[item.firstIndex + k];
      ASSERT_LT(list.Indices()[item.firstIndex + k], item.vertexCount);
      // Each quad's first triangle starts at its own top-left vertex.
      if (k % 6 == 0) EXPECT_EQ(list.Vertices()[vertex].position.x, static_cast<float>(drawn++ * 4));
    }
  }
  EXPECT_EQ(drawn, 20000u);
}

}  // namespace
}  // namespace engine
