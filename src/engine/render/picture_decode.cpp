#include "engine/render/picture_decode.hpp"

#include <memory>
#include <system_error>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/texture_store.hpp"

namespace engine {

namespace {
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

bool OfKind(SDL_RWops* source, PictureKinds kinds) {
  return IMG_isPNG(source) || (kinds == PictureKinds::PngOrJpeg && IMG_isJPG(source));
}
}  // namespace

std::optional<DecodedPicture> DecodePicture(std::span<const uint8_t> bytes, PictureKinds kinds) {
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!source) return std::nullopt;
  if (!OfKind(source, kinds)) {
    SDL_RWclose(source);
    return std::nullopt;
  }
  Surface loaded(IMG_Load_RW(source, 1), SDL_FreeSurface);
  if (!loaded) return std::nullopt;
  Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ABGR8888, 0), SDL_FreeSurface);
  if (!rgba || rgba->w <= 0 || rgba->h <= 0 || rgba->w > TextureStore::kPageSize || rgba->h > TextureStore::kPageSize) {
    return std::nullopt;
  }
  DecodedPicture picture{rgba->w, rgba->h, std::vector<uint8_t>(static_cast<size_t>(rgba->w) * rgba->h * 4)};
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
    for (int x = 0; x < rgba->w * 4; x += 4) {
      uint8_t* out = &picture.rgba[(static_cast<size_t>(y) * rgba->w) * 4 + x];
      const unsigned alpha = row[x + 3];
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
