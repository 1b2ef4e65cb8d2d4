#include "engine/render/atlas.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/core/log.hpp"

namespace engine {

namespace {

bool LoadPage(TextureStore& store, const std::string& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) {
    log::Error("render", "cannot load the atlas page {}: {}", file, IMG_GetError());
    return false;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  bool fits =
      rgba && rgba->w == TextureStore::kPageSize && rgba->h == TextureStore::kPageSize && rgba->pitch == rgba->w * 4;
  if (fits) {
    store.Write(store.AddPage(), 0, 0, rgba->w, rgba->h, static_cast<const uint8_t*>(rgba->pixels));
  } else {
    log::Error("render", "the atlas page {} is not a {}² RGBA picture", file, TextureStore::kPageSize);
  }
  SDL_FreeSurface(rgba);
  return fits;
}

}  // namespace

std::string AssetFolder() {
  char* base = SDL_GetBasePath();
  std::string folder = base ? base : "./";
  SDL_free(base);
  return folder + "assets/";
}

int LoadAtlas(TextureStore& store, const std::string& folder) {
  if (store.PageCount() != 0) {
    // The pictures' frames name fixed pages; loaded later they would show other pictures.
    log::Error("render", "the atlas must be loaded before any other page");
    return -1;
  }
  int pages = 0;
  for (;; ++pages) {
    std::string file = (std::filesystem::path(folder) / fmt::format("page_{}.png", pages)).string();
    if (!std::filesystem::exists(file)) break;
    if (!LoadPage(store, file)) return -1;
  }
  return pages;
}

}  // namespace engine
