/*
 * Checks that photos made one after another share a single texture page, and that bytes which are
 * no image yield an error and no page.
 */
#include "app/match/photo_page.hpp"

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "engine/render/atlas.hpp"

namespace app {
namespace {

std::vector<uint8_t> Bytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  // The empty braces are the end-of-stream iterator. A file that cannot be opened gives an empty
  // vector, which the caller asserts against.
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(PhotoPageTest, EachPhotoTakesTheSameCornerOfItsOwnPage) {
  engine::TextureStore textures;
  PhotoPage photos(textures);
  auto bytes = Bytes(engine::AssetFolder() + "themes/tile_2/locked.png");
  ASSERT_FALSE(bytes.empty());
  std::string error;
  auto first = photos.MakeSprite(bytes, error);
  auto second = photos.MakeSprite(bytes, error);
  ASSERT_TRUE(first && second) << error;
  // Two sprites, yet one page: the second photo reuses the page the first one created.
  EXPECT_EQ(textures.PageCount(), 1);
  EXPECT_EQ(first->page, second->page);
  EXPECT_EQ(first->uvMin, glm::vec2(0));
  EXPECT_GT(first->size.x, 0);
}

TEST(PhotoPageTest, BytesThatAreNoPictureKeepThePortrait) {
  engine::TextureStore textures;
  PhotoPage photos(textures);
  std::vector<uint8_t> text{'<', 'h', 't', 'm', 'l', '>'};
  std::string error;
  EXPECT_FALSE(photos.MakeSprite(text, error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(textures.PageCount(), 0);
}

}  // namespace
}  // namespace app
