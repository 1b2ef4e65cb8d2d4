/*
 * Turns glyphs into images in texture pages and remembers where each one went. Get looks up a
 * packed key and on a miss calls Rasterise, which loads the glyph, grows it if an outline is
 * wanted, renders it and hands the bitmap to Store. Store expands it to four channels and writes
 * it at the place Allocate finds.
 */
#include "engine/text/glyph_cache.hpp"

#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>

namespace engine {

namespace {

// Empty texels around each glyph, so filtering and mipmaps never pick up a neighbour.
constexpr int kPadding = 2;

// Packs the face into the top 8 bits, then 8 bits of outline, 16 of pixel size and 32 of glyph
// index. Face 1, outline 2, 32 pixels and glyph 5 give 0x0102002000000005. Outlines from 256 up
// would wrap and share keys with narrower ones.
uint64_t Key(FaceId face, uint32_t glyph, int pixels, int outlinePixels) {
  return (static_cast<uint64_t>(face) << 56) | (static_cast<uint64_t>(outlinePixels & 0xff) << 48) |
         (static_cast<uint64_t>(pixels & 0xffff) << 32) | glyph;
}

// Replaces the outline glyph by its outer border grown by `pixels`.
void Grow(FT_Library library, FT_Glyph& glyph, int pixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(library, &stroker) != 0) return;
  // The radius is in 1/64 pixel, so 2 pixels become 128.
  FT_Stroker_Set(stroker, pixels * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
  FT_Stroker_Done(stroker);
}

}  // namespace

const GlyphImage& GlyphCache::Get(FaceId face, uint32_t glyph, int pixels, int outlinePixels) {
  uint64_t key = Key(face, glyph, pixels, outlinePixels);
  auto found = glyphs_.find(key);
  if (found != glyphs_.end()) return found->second;
  // Empty results are stored too, so a glyph that failed is not tried again. References into an
  // unordered_map survive later insertions.
  return glyphs_.emplace(key, Rasterise(face, glyph, pixels, outlinePixels)).first->second;
}

GlyphImage GlyphCache::Rasterise(FaceId face, uint32_t glyph, int pixels, int outlinePixels) {
  FT_Face ft = fonts_.RasterFace(face);
  if (!ft || FT_Set_Pixel_Sizes(ft, 0, static_cast<FT_UInt>(pixels)) != 0) return {};
  // Embedded bitmaps are refused because the stroker can only grow outlines.
  if (FT_Load_Glyph(ft, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return {};
  FT_Glyph image = nullptr;
  if (FT_Get_Glyph(ft->glyph, &image) != 0) return {};
  if (outlinePixels > 0 && image->format == FT_GLYPH_FORMAT_OUTLINE) Grow(ft->glyph->library, image, outlinePixels);
  GlyphImage result;
  // On success this frees the old glyph and puts the bitmap glyph in `image`; on failure `image`
  // stays as it was. Either way one FT_Done_Glyph below is right.
  if (FT_Glyph_To_Bitmap(&image, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
    auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(image);
    result = Store(bitmap->bitmap, {bitmap->left, bitmap->top});
  }
  FT_Done_Glyph(image);
  return result;
}

GlyphImage GlyphCache::Store(const FT_Bitmap& bitmap, glm::ivec2 bearing) {
  glm::ivec2 size{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
  if (size.x == 0 || size.y == 0 || size.x > TextureStore::kPageSize / 2 || size.y > TextureStore::kPageSize / 2) {
    return {};
  }
  scratch_.resize(static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4);
  for (int y = 0; y < size.y; ++y) {
    // Rows are `pitch` bytes apart, which can be more than the width.
    const unsigned char* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
    for (int x = 0; x < size.x; ++x) {
      auto* texel = &scratch_[(static_cast<size_t>(y) * static_cast<size_t>(size.x) + static_cast<size_t>(x)) * 4];
      // Coverage goes into all four channels, which is premultiplied white: 128 becomes (128, 128,
      // 128, 128).
      std::fill_n(texel, 4, row[x]);
    }
  }
  glm::ivec3 place = Allocate(size);
  textures_.Write(place.z, place.x, place.y, size.x, size.y, scratch_.data());
  constexpr float kTexel = 1.0f / TextureStore::kPageSize;
  return {static_cast<uint16_t>(place.z), glm::vec2(place.x, place.y) * kTexel,
          glm::vec2(place.x + size.x, place.y + size.y) * kTexel, size, bearing};
}

// Fills shelves from left to right, each as high as its tallest glyph. From (2, 2), a glyph 10
// wide and 20 high moves the cursor to x = 14, and the next shelf starts at y = 24. The row break
// is tested before the page, since the new shelf may itself run off the bottom.
glm::ivec3 GlyphCache::Allocate(glm::ivec2 size) {
  constexpr int kEdge = TextureStore::kPageSize;
  if (page_ >= 0 && cursor_.x + size.x + kPadding > kEdge) {
    cursor_ = {kPadding, cursor_.y + shelfHeight_ + kPadding};
    shelfHeight_ = 0;
  }
  if (page_ < 0 || cursor_.y + size.y + kPadding > kEdge) {
    page_ = textures_.AddPage();
    cursor_ = {kPadding, kPadding};
    shelfHeight_ = 0;
  }
  glm::ivec3 place{cursor_.x, cursor_.y, page_};
  cursor_.x += size.x + kPadding;
  shelfHeight_ = std::max(shelfHeight_, size.y);
  return place;
}

}  // namespace engine
