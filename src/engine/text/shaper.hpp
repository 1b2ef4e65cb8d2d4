// Shaping of one run of text through raqm: the glyphs of each font, joined and ordered as the run's
// direction and its bidirectional content require.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/text/font_library.hpp"

namespace engine {

struct ShapedGlyph {
  FaceId face = FaceId::Bold;
  uint32_t index = 0;    // of the glyph in its font
  float advance = 0;     // in em fractions
  glm::vec2 offset{0};   // from the pen, in em fractions, y up
  uint32_t cluster = 0;  // the first character of the run that the glyph draws
};

// Shapes `text`, whose characters use the faces given one per character, in a paragraph of the
// given direction, and appends the glyphs in visual order, left to right.
bool Shape(std::u32string_view text, std::span<const FaceId> faces, bool rightToLeft, const FontLibrary& fonts,
           std::vector<ShapedGlyph>& out);

// Whether a character sets a paragraph's direction, and which: the first strong letter decides.
std::optional<bool> StrongDirection(char32_t character);

}  // namespace engine
