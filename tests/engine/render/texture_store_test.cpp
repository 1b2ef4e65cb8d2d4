#include <gtest/gtest.h>

#include "engine/render/texture_store.hpp"

namespace engine {
namespace {

glm::ivec4 Texel(TextureStore::Page& page, int level, int x, int y) {
  const int edge = TextureStore::kPageSize >> level;
  const uint8_t* t = &page.levels[static_cast<size_t>(level)][(static_cast<size_t>(y) * edge + x) * 4];
  return {t[0], t[1], t[2], t[3]};
}

// A changed rectangle reaches every smaller level, as the rounded mean of the texels it covers, and
// nothing beside it changes: a texel at odd coordinates still lands in the right place.
TEST(TextureStore, SmallerLevelsFollowTheChangedRectangleAlone) {
  TextureStore store;
  int index = store.AddPage();
  auto& page = store.GetPage(index);
  page.dirty = false;
  page.dirtyRect = {0, 0, 0, 0};
  const uint8_t texel[4] = {200, 100, 50, 255};
  store.Write(index, 5, 5, 1, 1, texel);
  EXPECT_EQ(page.dirtyRect, glm::ivec4(5, 5, 1, 1));
  TextureStore::UpdateLevels(page);
  EXPECT_EQ(Texel(page, 1, 2, 2), glm::ivec4(50, 25, 13, 64));  // (v + 2) / 4 of one texel in four
  EXPECT_EQ(Texel(page, 2, 1, 1), glm::ivec4(13, 6, 3, 16));
  EXPECT_EQ(Texel(page, 1, 3, 2), glm::ivec4(0));
  EXPECT_EQ(Texel(page, TextureStore::kLevels - 1, 0, 0), glm::ivec4(0));
  EXPECT_EQ(TextureStore::LevelRect({5, 5, 1, 1}, 1), glm::ivec4(2, 2, 1, 1));
  EXPECT_EQ(TextureStore::LevelRect({3, 0, 4, 2}, 1), glm::ivec4(1, 0, 3, 1));
}

// A page made whole, as the atlas makes its pages, comes with all its levels: an even grey stays grey
// down to the last texel.
TEST(TextureStore, AWholePageComesWithItsLevels) {
  std::vector<uint8_t> grey(static_cast<size_t>(TextureStore::kPageSize) * TextureStore::kPageSize * 4, 128);
  TextureStore store;
  int index = store.AddPage(TextureStore::MakePage(std::move(grey)));
  auto& page = store.GetPage(index);
  ASSERT_EQ(page.levels.size(), static_cast<size_t>(TextureStore::kLevels));
  EXPECT_FALSE(page.levelsStale);
  EXPECT_TRUE(page.dirty);
  EXPECT_EQ(Texel(page, TextureStore::kLevels - 1, 0, 0), glm::ivec4(128));
  EXPECT_EQ(Texel(page, 4, 17, 90), glm::ivec4(128));
}

}  // namespace
}  // namespace engine
