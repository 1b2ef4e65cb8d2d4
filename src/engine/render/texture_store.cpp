/*
 * Holds square RGBA pages with their chains of halved levels and tracks the changed part of each.
 * A write copies rows into level 0, grows the page's dirty rectangle and marks the smaller levels
 * stale; UpdateLevels then rebuilds them under that rectangle. Nothing here clears the dirty flag,
 * and while it stays set the rectangle only grows. Adding a page can move the others in memory, so
 * don't hold a Page reference across it.
 */
#include "engine/render/texture_store.hpp"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

size_t LevelBytes(int level) {
  auto edge = static_cast<size_t>(TextureStore::kPageSize >> level);
  return edge * edge * 4;
}

// One rectangle of `level` from the level above it: each texel the rounded mean of its four.
void Downsample(const std::vector<uint8_t>& above, std::vector<uint8_t>& below, int level, glm::ivec4 r) {
  const auto edge = static_cast<size_t>(TextureStore::kPageSize >> level);
  const size_t aboveRow = edge * 2 * 4;
  for (int y = r.y; y < r.y + r.w; ++y) {
    const uint8_t* top = above.data() + static_cast<size_t>(y) * 2 * aboveRow;
    const uint8_t* bottom = top + aboveRow;
    uint8_t* out = below.data() + static_cast<size_t>(y) * edge * 4;
    for (int x = r.x; x < r.x + r.z; ++x) {
      const size_t a = static_cast<size_t>(x) * 8;
      for (size_t c = 0; c < 4; ++c) {
        // Adding 2 before the shift rounds to nearest: 255, 255, 255 and 254 sum to 1019, which
        // gives 255 rather than 254.
        unsigned sum = top[a + c] + top[a + 4 + c] + bottom[a + c] + bottom[a + 4 + c];
        out[static_cast<size_t>(x) * 4 + c] = static_cast<uint8_t>((sum + 2) >> 2);
      }
    }
  }
}

}  // namespace

// Near edges round down and far edges up, so partly covered texels are included: x 5 with width 3
// becomes x 2 with width 2 at level 1.
glm::ivec4 TextureStore::LevelRect(glm::ivec4 rect, int level) {
  const int step = 1 << level;
  const int x0 = rect.x >> level;
  const int y0 = rect.y >> level;
  const int x1 = (rect.x + rect.z + step - 1) >> level;
  const int y1 = (rect.y + rect.w + step - 1) >> level;
  return {x0, y0, x1 - x0, y1 - y0};
}

TextureStore::Page TextureStore::MakePage(std::vector<uint8_t> pixels) {
  Page page;
  const bool blank = pixels.empty();
  if (blank) pixels.assign(LevelBytes(0), 0);
  page.levels.push_back(std::move(pixels));
  for (int level = 1; level < kLevels; ++level) page.levels.emplace_back(LevelBytes(level), 0);
  // Zero texels average to zero, so a blank page's levels are already right and need no rebuild.
  page.levelsStale = !blank;
  UpdateLevels(page);
  return page;
}

void TextureStore::UpdateLevels(Page& page) {
  if (!page.levelsStale) return;
  // The order matters, as each level is averaged from the one just remade.
  for (int level = 1; level < kLevels; ++level) {
    Downsample(page.levels[static_cast<size_t>(level - 1)], page.levels[static_cast<size_t>(level)], level,
               LevelRect(page.dirtyRect, level));
  }
  page.levelsStale = false;
}

int TextureStore::AddPage() { return AddPage(MakePage()); }

int TextureStore::AddPage(Page page) {
  page.dirty = true;
  page.dirtyRect = {0, 0, kPageSize, kPageSize};
  pages_.push_back(std::move(page));
  ++version_;
  return PageCount() - 1;
}

size_t TextureStore::Bytes() const {
  size_t bytes = 0;
  for (const auto& page : pages_)
    for (const auto& level : page.levels) bytes += level.size();
  return bytes;
}

void TextureStore::Write(int index, int x, int y, int width, int height, const uint8_t* rgba) {
  auto& page = GetPage(index);
  for (int row = 0; row < height; ++row) {
    std::memcpy(&page.Pixels()[(static_cast<size_t>(y + row) * kPageSize + static_cast<size_t>(x)) * 4],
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
  page.levelsStale = true;
  ++version_;
}

SpriteFrame TextureStore::White() {
  if (whitePage_ < 0) {
    whitePage_ = AddPage();
    std::vector<uint8_t> white(4 * 4 * 4, 255);
    Write(whitePage_, 0, 0, 4, 4, white.data());
  }
  // The frame spans texels 1 to 3 of the 4 by 4 white block, so linear filtering at its edges
  // still reads only white.
  float texel = 1.0f / kPageSize;
  return {static_cast<uint16_t>(whitePage_), {texel, texel}, {texel * 3, texel * 3}, {1, 1}, {}};
}

}  // namespace engine
