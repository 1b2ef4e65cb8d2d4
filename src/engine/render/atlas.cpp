#include "engine/render/atlas.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/core/log.hpp"

namespace engine {

namespace {

constexpr int kSize = TextureStore::kPageSize;

// Decodes one page straight into its texels and makes its smaller levels. Runs on a worker thread,
// so it logs nothing itself.
std::optional<TextureStore::Page> DecodePage(const std::string& file, std::string& error) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) {
    error = fmt::format("cannot load the atlas page {}: {}", file, IMG_GetError());
    return std::nullopt;
  }
  std::vector<uint8_t> pixels;
  if (loaded->w == kSize && loaded->h == kSize) {
    pixels.resize(static_cast<size_t>(kSize) * kSize * 4);
    SDL_Surface* source = loaded;
    // Pixels convert in place only from a format without a palette.
    if (loaded->format->palette) source = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    if (!source || SDL_ConvertPixels(kSize, kSize, source->format->format, source->pixels, source->pitch,
                                     SDL_PIXELFORMAT_RGBA32, pixels.data(), kSize * 4) != 0) {
      pixels.clear();
    }
    if (source && source != loaded) SDL_FreeSurface(source);
  }
  SDL_FreeSurface(loaded);
  if (pixels.empty()) {
    error = fmt::format("the atlas page {} is not a {}² RGBA picture", file, kSize);
    return std::nullopt;
  }
  return TextureStore::MakePage(std::move(pixels));
}

}  // namespace

std::string AssetFolder() {
  char* base = SDL_GetBasePath();
  std::string folder = base ? base : "./";
  SDL_free(base);
  return folder + "assets/";
}

AtlasLoad::AtlasLoad(const std::string& folder) {
  // The decoder is brought up here, once, before the threads use it.
  IMG_Init(IMG_INIT_PNG);
  for (int index = 0;; ++index) {
    std::string file = (std::filesystem::path(folder) / fmt::format("page_{}.png", index)).string();
    if (!std::filesystem::exists(file)) break;
    pages_.push_back(std::async(std::launch::async, [file] {
      Decoded decoded;
      decoded.page = DecodePage(file, decoded.error);
      return decoded;
    }));
  }
}

AtlasLoad::~AtlasLoad() {
  for (auto& page : pages_) {
    if (page.valid()) page.wait();
  }
}

int AtlasLoad::Finish(TextureStore& store) {
  std::vector<Decoded> decoded;
  for (auto& page : pages_) decoded.push_back(page.get());
  if (store.PageCount() != 0) {
    // The pictures' frames name fixed pages; loaded later they would show other pictures.
    log::Error("render", "the atlas must be loaded before any other page");
    return -1;
  }
  for (auto& page : decoded) {
    if (!page.page) {
      log::Error("render", "{}", page.error);
      return -1;
    }
  }
  for (auto& page : decoded) store.AddPage(std::move(*page.page));
  return static_cast<int>(decoded.size());
}

int LoadAtlas(TextureStore& store, const std::string& folder) {
  if (store.PageCount() != 0) {
    log::Error("render", "the atlas must be loaded before any other page");
    return -1;
  }
  return AtlasLoad(folder).Finish(store);
}

}  // namespace engine
