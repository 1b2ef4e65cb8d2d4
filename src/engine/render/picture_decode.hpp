// Pictures that arrive as bytes (downloaded themes, opponent photos), turned into premultiplied RGBA
// rows from the top. Only the kinds asked for are read, whatever the bytes claim to be. Pictures the
// game makes itself (the player's photo) are written back as PNG files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace engine {

struct DecodedPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // premultiplied
};

enum class PictureKinds { Png, PngOrJpeg };

// None for bytes of another kind, an unreadable picture, or one larger than a texture page.
std::optional<DecodedPicture> DecodePicture(std::span<const uint8_t> bytes, PictureKinds kinds);

// Writes straight (not premultiplied) RGBA rows from the top as a PNG file. The file is written
// beside its place and then moved there, so that a failed write never leaves half a picture.
bool WritePng(const std::filesystem::path& file, int width, int height, std::span<const uint8_t> rgba);

}  // namespace engine
