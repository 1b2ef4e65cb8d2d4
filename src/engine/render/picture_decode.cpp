/*
 * Turns encoded picture bytes into premultiplied RGBA rows and writes straight RGBA back as PNG.
 * Decoding goes from cheap checks to costly ones: the size in a PNG's header, the kind, the full
 * decode through SDL_image, and last the decoded size. A failure at any step gives an empty
 * result.
 */
#include "engine/render/picture_decode.hpp"

#include <algorithm>
#include <memory>
#include <string_view>
#include <system_error>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/texture_store.hpp"

namespace engine {

namespace {
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The SDL_image checks put the stream back where it was, so the later load still reads from the
// start.
bool OfKind(SDL_RWops* source, PictureKinds kinds) {
  return IMG_isPNG(source) || (kinds == PictureKinds::PngOrJpeg && IMG_isJPG(source));
}

// The caller makes sure that at + 3 lies within the span. The bytes 00 00 01 00 give 256.
uint32_t BigEndian(std::span<const uint8_t> bytes, size_t at) {
  return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) | (uint32_t{bytes[at + 2]} << 8) |
         uint32_t{bytes[at + 3]};
}

// A PNG names its size in its first chunk. Reading it first keeps a picture that claims to be huge
// from being decoded at all: the decoder would take the memory before the size could be refused.
bool PngSizeFits(std::span<const uint8_t> bytes) {
  static constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // Signature 8 bytes, chunk length 4, chunk type 4, then width at 16 and height at 20.
  constexpr size_t kHeaderEnd = 24;
  if (bytes.size() < sizeof(kSignature) || !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin())) {
    return true;  // not a PNG: the kind check decides
  }
  if (bytes.size() < kHeaderEnd || std::string_view(reinterpret_cast<const char*>(&bytes[12]), 4) != "IHDR") {
    return false;
  }
  const uint32_t width = BigEndian(bytes, 16), height = BigEndian(bytes, 20);
  constexpr auto kMax = static_cast<uint32_t>(TextureStore::kPageSize);
  return width > 0 && height > 0 && width <= kMax && height <= kMax;
}
}  // namespace

std::optional<DecodedPicture> DecodePicture(std::span<const uint8_t> bytes, PictureKinds kinds) {
  if (!PngSizeFits(bytes)) return std::nullopt;
  // Empty input passes the size check as "not a PNG" and ends here, as SDL gives null for a size
  // of zero.
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!source) return std::nullopt;
  if (!OfKind(source, kinds)) {
    SDL_RWclose(source);
    return std::nullopt;
  }
  // The 1 hands the stream over: SDL_image closes it even when the load fails.
  Surface loaded(IMG_Load_RW(source, 1), SDL_FreeSurface);
  if (!loaded) return std::nullopt;
  Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ABGR8888, 0), SDL_FreeSurface);
  // This is the first size check a JPEG meets, as PngSizeFits lets other kinds through.
  if (!rgba || rgba->w <= 0 || rgba->h <= 0 || rgba->w > TextureStore::kPageSize || rgba->h > TextureStore::kPageSize) {
    return std::nullopt;
  }
  DecodedPicture picture{rgba->w, rgba->h, std::vector<uint8_t>(static_cast<size_t>(rgba->w) * rgba->h * 4)};
  for (int y = 0; y < rgba->h; ++y) {
    // Surface rows may be padded, so they are stepped by pitch, while the output is tightly
    // packed.
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
    for (int x = 0; x < rgba->w * 4; x += 4) {
      uint8_t* out = &picture.rgba[(static_cast<size_t>(y) * rgba->w) * 4 + x];
      const unsigned alpha = row[x + 3];
      // Adding 127 rounds to nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
      for (int c = 0; c < 3; ++c) out[c] = static_cast<uint8_t>((row[x + c] * alpha + 127) / 255);
      out[3] = static_cast<uint8_t>(alpha);
    }
  }
  return picture;
}

bool WritePng(const std::filesystem::path& file, int width, int height, std::span<const uint8_t> rgba) {
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) return false;
  // SDL only reads the pixels it is handed here.
  auto* pixels = const_cast<uint8_t*>(rgba.data());
  // The surface borrows the caller's pixels, so freeing it leaves them alone.
  Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
                  SDL_FreeSurface);
  if (!surface) return false;
  auto partial = file;
  partial += ".partial";
  if (IMG_SavePNG(surface.get(), partial.c_str()) != 0) return false;
  std::error_code error;
  std::filesystem::rename(partial, file, error);
  if (!error) return true;
  std::filesystem::remove(partial, error);
  return false;
}

}  // namespace engine
