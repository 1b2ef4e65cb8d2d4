/*
 * Runs text through raqm and turns its glyphs into sizes relative to the em, so callers scale one
 * result to the size they need. Shape passes the text, the direction and the faces before it asks
 * for the layout, then maps each font handle back to a FaceId.
 */
#include "engine/text/shaper.hpp"

#include <fribidi.h>
#include <raqm.h>

#include <memory>

namespace engine {

namespace {

struct RaqmDeleter {
  void operator()(raqm_t* rq) const { raqm_destroy(rq); }
};

FaceId FaceOf(FT_Face face, const FontLibrary& fonts) {
  for (FaceId id : {FaceId::Bold, FaceId::Black, FaceId::Arabic}) {
    if (fonts.ShapingFace(id) == face) return id;
  }
  return FaceId::Bold;
}

// Hands raqm each stretch of characters that share a face.
bool SetFaces(raqm_t* rq, std::span<const FaceId> faces, const FontLibrary& fonts) {
  size_t start = 0;
  for (size_t i = 1; i <= faces.size(); ++i) {
    if (i < faces.size() && faces[i] == faces[start]) continue;
    if (!raqm_set_freetype_face_range(rq, fonts.ShapingFace(faces[start]), start, i - start)) return false;
    start = i;
  }
  return true;
}

}  // namespace

bool Shape(std::u32string_view text, std::span<const FaceId> faces, bool rightToLeft, const FontLibrary& fonts,
           std::vector<ShapedGlyph>& out) {
  // Nothing to shape counts as success. Glyphs are appended only after every raqm call has
  // succeeded, so a failure leaves `out` as it was.
  if (text.empty() || !fonts.Loaded()) return true;
  std::unique_ptr<raqm_t, RaqmDeleter> rq(raqm_create());
  static_assert(sizeof(char32_t) == sizeof(uint32_t));
  if (!rq || !raqm_set_text(rq.get(), reinterpret_cast<const uint32_t*>(text.data()), text.size())) return false;
  if (!raqm_set_par_direction(rq.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR)) return false;
  // Unhinted shaping keeps advances proportional to the size, so one shaping serves every size.
  if (!SetFaces(rq.get(), faces, fonts) || !raqm_set_freetype_load_flags(rq.get(), FT_LOAD_NO_HINTING)) return false;
  if (!raqm_layout(rq.get())) return false;
  size_t count = 0;
  raqm_glyph_t* glyphs = raqm_get_glyphs(rq.get(), &count);
  // raqm gives positions in 1/64 pixel, so 64 * kShapingPixels of them make one em.
  constexpr float kToEm = 1.0f / (64.0f * FontLibrary::kShapingPixels);
  for (size_t i = 0; i < count; ++i) {
    const raqm_glyph_t& g = glyphs[i];
    out.push_back({FaceOf(g.ftface, fonts), g.index, static_cast<float>(g.x_advance) * kToEm,
                   glm::vec2(g.x_offset, g.y_offset) * kToEm, g.cluster});
  }
  return true;
}

std::optional<bool> StrongDirection(char32_t character) {
  FriBidiCharType type = fribidi_get_bidi_type(static_cast<FriBidiChar>(character));
  // Digits, spaces and punctuation decide nothing, so the caller looks further.
  if (!FRIBIDI_IS_LETTER(type)) return std::nullopt;
  return FRIBIDI_IS_RTL(type) != 0;
}

}  // namespace engine
