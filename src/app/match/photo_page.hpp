// Opponent photos on a texture page of their own. One opponent shows a photo at a time, so each new
// photo takes the page's corner over from the last.
#pragma once

#include "engine/render/texture_store.hpp"
#include "opponents/opponent_photos.hpp"

namespace app {

class PhotoPage : public opponents::PhotoDecoder {
 public:
  explicit PhotoPage(engine::TextureStore& textures) : textures_(textures) {}

  std::optional<engine::SpriteFrame> MakeSprite(std::span<const uint8_t> bytes, std::string& error) override;

 private:
  engine::TextureStore& textures_;
  int page_ = -1;
};

}  // namespace app
