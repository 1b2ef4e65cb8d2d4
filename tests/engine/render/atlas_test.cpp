#include <gtest/gtest.h>

#include "art/sprites.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/texture_store.hpp"

namespace engine {
namespace {

glm::ivec4 Texel(TextureStore& store, const SpriteFrame& frame, glm::vec2 uv) {
  auto& page = store.GetPage(frame.page);
  glm::ivec2 at = glm::ivec2(uv * static_cast<float>(TextureStore::kPageSize));
  const uint8_t* t = &page.Pixels()[(static_cast<size_t>(at.y) * TextureStore::kPageSize + at.x) * 4];
  return {t[0], t[1], t[2], t[3]};
}

TEST(Atlas, LoadsTheBakedPagesWhereTheHeaderSaysTheyAre) {
  TextureStore store;
  ASSERT_EQ(LoadAtlas(store, AssetFolder() + "art"), art::kPageCount);
  const SpriteFrame& button = art::samples::button;
  EXPECT_EQ(button.size, glm::vec2(120, 64));
  EXPECT_EQ(button.border, glm::vec4(24));
  glm::vec2 texel{1.0f / TextureStore::kPageSize};
  glm::vec2 centre = (button.uvMin + button.uvMax) * 0.5f;
  EXPECT_EQ(Texel(store, button, centre), glm::ivec4(0x3c, 0xb0, 0x43, 255));
  EXPECT_EQ(Texel(store, button, button.uvMin + texel * 0.5f).a, 0);  // a rounded corner
  // The edge is repeated into the padding, so that filtering at the edge finds no neighbour.
  glm::vec2 leftEdge{button.uvMin.x + texel.x * 0.5f, centre.y};
  EXPECT_EQ(Texel(store, button, leftEdge - glm::vec2(texel.x, 0)), Texel(store, button, leftEdge));

  // Baked at twice its size: 128 texels for 64 units.
  const SpriteFrame& circle = art::samples::circle;
  EXPECT_EQ(circle.size, glm::vec2(64));
  EXPECT_NEAR((circle.uvMax.x - circle.uvMin.x) / texel.x, 128, 1e-3f);
  // Premultiplied: half-covered edge texels are darker, not only more transparent.
  glm::ivec4 rim = Texel(store, circle, {(circle.uvMin.x + circle.uvMax.x) * 0.5f, circle.uvMin.y + texel.y * 4.5f});
  EXPECT_LE(rim.r, rim.a);
}

TEST(Atlas, RefusesAStoreThatHasPages) {
  TextureStore store;
  store.AddPage();
  EXPECT_EQ(LoadAtlas(store, AssetFolder() + "art"), -1);
  EXPECT_EQ(store.PageCount(), 1);
}

}  // namespace
}  // namespace engine
