/*
 * Decodes a photo into pixels, writes them to the corner of one texture page and returns the frame
 * that shows them; bytes that fail to decode give a reason and leave the page as it was.
 */
#include "app/match/photo_page.hpp"

#include "engine/render/picture_decode.hpp"

namespace app {

std::optional<engine::SpriteFrame> PhotoPage::MakeSprite(std::span<const uint8_t> bytes, std::string& error) {
  auto picture = engine::DecodePicture(bytes, engine::PictureKinds::PngOrJpeg);
  if (!picture) {
    error = "not a picture that can be read";
    return std::nullopt;
  }
  // The page waits for the first photo that decodes; -1 stands for none yet.
  if (page_ < 0) page_ = textures_.AddPage();
  textures_.Write(page_, 0, 0, picture->width, picture->height, picture->rgba.data());
  const glm::vec2 size{static_cast<float>(picture->width), static_cast<float>(picture->height)};
  return engine::SpriteFrame{.page = static_cast<uint16_t>(page_),
                             .uvMin = {0, 0},
                             .uvMax = size / static_cast<float>(engine::TextureStore::kPageSize),
                             .size = size};
}

}  // namespace app
