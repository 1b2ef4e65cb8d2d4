// The player's photo as it is kept: a 512 × 512 PNG file beside the saved progress, under a name of
// its own, shown from a corner of a texture page. Until there is one the built-in portrait stands.
// A new photo takes the same corner, so that every picture already showing it changes with it.
#pragma once

#include <filesystem>
#include <span>

#include "engine/render/texture_store.hpp"
#include "platform/photo_picker.hpp"
#include "profile/profile_handler.hpp"

namespace profile {

class StoredPhoto final : public PlayerPhoto {
 public:
  static constexpr int kSide = 512;
  static constexpr const char* kFileName = "profile_photo.png";

  StoredPhoto(engine::TextureStore& textures, std::filesystem::path folder, const engine::SpriteFrame& builtIn);

  // Shows the stored photo, if there is one that can be read; the built-in portrait otherwise.
  void Load();
  // Keeps and shows a square picture of kSide; false, keeping the photo as it was, when it is of
  // another size or cannot be written.
  bool Store(const platform::Image& square);

  const engine::SpriteFrame& Sprite() const override { return sprite_; }
  bool HasPhoto() const { return page_ >= 0; }
  const std::filesystem::path& File() const { return file_; }

 private:
  void Show(std::span<const uint8_t> premultiplied);

  engine::TextureStore& textures_;
  std::filesystem::path file_;
  engine::SpriteFrame sprite_;
  int page_ = -1;
};

}  // namespace profile
