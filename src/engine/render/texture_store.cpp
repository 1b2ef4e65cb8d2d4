#include "engine/render/texture_store.hpp"

#include <algorithm>
#include <cstring>

namespace engine {

int TextureStore::AddPage() {
  Page page;
  page.pixels.assign(static_cast<size_t>(kPageSize) * kPageSize * 4, 0);
  pages_.push_back(std::move(page));
  ++version_;
  return PageCount() - 1;
}

void TextureStore::Write(int index, int x, int y, int width, int height, const uint8_t* rgba) {
  auto& page = GetPage(index);
  for (int row = 0; row < height; ++row) {
    std::memcpy(&page.pixels[(static_cast<size_t>(y + row) * kPageSize + static_cast<size_t>(x)) * 4],
                rgba + static_cast<size_t>(row) * static_cast<size_t>(width) * 4, static_cast<size_t>(width) * 4);
  }
  if (page.dirty) {
    int x0 = std::min(page.dirtyRect.x, x);
    int y0 = std::min(page.dirtyRect.y, y);
    int x1 = std::max(page.dirtyRect.x + page.dirtyRect.z, x + width);
    int y1 = std::max(page.dirtyRect.y + page.dirtyRect.w, y + height);
    page.dirtyRect = {x0, y0, x1 - x0, y1 - y0};
  } else {
    page.dirty = true;
    page.dirtyRect = {x, y, width, height};
  }
  ++version_;
}

SpriteFrame TextureStore::White() {
  if (whitePage_ < 0) {
    whitePage_ = AddPage();
    std::vector<uint8_t> white(4 * 4 * 4, 255);
    Write(whitePage_, 0, 0, 4, 4, white.data());
  }
  float texel = 1.0f / kPageSize;
  return {static_cast<uint16_t>(whitePage_), {texel, texel}, {texel * 3, texel * 3}, {1, 1}, {}};
}

}  // namespace engine
