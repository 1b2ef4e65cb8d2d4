// Rasterised glyphs kept in pages of the TextureStore, as white coverage with premultiplied alpha so
// that one shader tints them. A glyph is rasterised once per face, pixel size and outline width; an
// outline is the glyph grown by the stroker, drawn beneath the plain glyph in the outline colour.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/texture_store.hpp"
#include "engine/text/font_library.hpp"

namespace engine {

struct GlyphImage {
  uint16_t page = 0;
  glm::vec2 uvMin{0};
  glm::vec2 uvMax{0};
  glm::ivec2 size{0};     // in pixels; zero for a glyph with no ink, such as a space
  glm::ivec2 bearing{0};  // from the pen to the image's top-left corner, in pixels, y up
};

class GlyphCache {
 public:
  GlyphCache(TextureStore& textures, const FontLibrary& fonts) : textures_(textures), fonts_(fonts) {}
  GlyphCache(const GlyphCache&) = delete;
  GlyphCache& operator=(const GlyphCache&) = delete;

  // The glyph at a pixel size, plain (outline 0) or grown by `outlinePixels`.
  const GlyphImage& Get(FaceId face, uint32_t glyph, int pixels, int outlinePixels);

  size_t Count() const { return glyphs_.size(); }

 private:
  GlyphImage Rasterise(FaceId face, uint32_t glyph, int pixels, int outlinePixels);
  GlyphImage Store(const FT_Bitmap& bitmap, glm::ivec2 bearing);
  // A free place of the size in a glyph page, opening a new page when the last is full.
  glm::ivec3 Allocate(glm::ivec2 size);

  TextureStore& textures_;
  const FontLibrary& fonts_;
  std::unordered_map<uint64_t, GlyphImage> glyphs_;
  std::vector<uint8_t> scratch_;
  int page_ = -1;
  glm::ivec2 cursor_{0};
  int shelfHeight_ = 0;
};

}  // namespace engine
