/*
 * Keeps one photo in two places, a PNG file and the corner of a texture page. Load brings the file
 * to the page, and Store writes the file first and the page after it. Both end in Show, which
 * claims the page at the first photo and points the sprite at it.
 */
#include "profile/photo/stored_photo.hpp"

#include <fstream>
#include <iterator>

#include "engine/core/log.hpp"
#include "engine/render/picture_decode.hpp"
#include "profile/photo/photo_square.hpp"

namespace profile {

StoredPhoto::StoredPhoto(engine::TextureStore& textures, std::filesystem::path folder,
                         const engine::SpriteFrame& builtIn)
    : textures_(textures), file_(std::move(folder) / kFileName), sprite_(builtIn) {}

void StoredPhoto::Load() {
  std::error_code error;
  // The overload with an error code does not throw; a missing file simply leaves the built-in
  // portrait.
  if (!std::filesystem::is_regular_file(file_, error)) return;
  std::ifstream in(file_, std::ios::binary);
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  auto picture = engine::DecodePicture(bytes, engine::PictureKinds::Png);
  // Show passes on a bare pointer with a fixed extent of kSide by kSide, so another size must not
  // get that far.
  if (!picture || picture->width != kSide || picture->height != kSide) {
    engine::log::Warning("Profile", "the stored photo cannot be read; the portrait stays");
    return;
  }
  Show(picture->rgba);
}

bool StoredPhoto::Store(const platform::Image& square) {
  if (square.width != kSide || square.height != kSide) return false;
  // The file is written before the page, so that a failed write leaves the old photo on show.
  if (!engine::WritePng(file_, kSide, kSide, square.rgba)) {
    engine::log::Error("Profile", "cannot write the photo to {}", file_.string());
    return false;
  }
  Show(Premultiplied(square));
  changed.Invoke();
  return true;
}

void StoredPhoto::Show(std::span<const uint8_t> premultiplied) {
  // The page is claimed once and used again for later photos. HasPhoto relies on it being negative
  // until then.
  if (page_ < 0) page_ = textures_.AddPage();
  textures_.Write(page_, 0, 0, kSide, kSide, premultiplied.data());
  const glm::vec2 size{kSide, kSide};
  sprite_ = engine::SpriteFrame{.page = static_cast<uint16_t>(page_),
                                .uvMin = {0, 0},
                                .uvMax = size / static_cast<float>(engine::TextureStore::kPageSize),
                                .size = size};
}

}  // namespace profile
