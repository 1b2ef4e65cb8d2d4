// Lays out styled text in a box: paragraphs at hard breaks, each in its own direction, wrapped at the
// box's width where line breaking allows, and shrunk towards a minimum size until the box holds it.
// Positions are in the box's frame: x to the right of its left edge, y down from its top edge.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/text/font_library.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/text/shaper.hpp"

namespace engine {

enum class HorizontalAlign : uint8_t { Left, Center, Right };
enum class VerticalAlign : uint8_t { Top, Middle, Bottom };
// Auto takes each paragraph's direction from its first strong letter.
enum class TextDirection : uint8_t { Auto, LeftToRight, RightToLeft };

struct TextStyle {
  FontWeight weight = FontWeight::Bold;
  float size = 48;        // canvas units; sizes of <size> tags shrink along with it
  float minSize = 0;      // shrinks to fit down to this; no shrinking when 0 or not below size
  float lineSpacing = 1;  // multiplies the distance from one line to the next
  HorizontalAlign horizontal = HorizontalAlign::Center;
  VerticalAlign vertical = VerticalAlign::Middle;
  TextDirection direction = TextDirection::Auto;
  bool wrap = true;
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct LaidGlyph {
  FaceId face = FaceId::Bold;
  uint32_t index = 0;
  glm::vec2 pen{0};        // on the baseline; for a picture, its top-left corner
  float size = 0;          // of the glyph's em
  glm::vec2 extent{0};     // of a picture, which stands as high as its line
  uint32_t character = 0;  // index into the text
  int16_t sprite = -1;
};

struct LaidLine {
  uint32_t start = 0, end = 0;  // characters of the text, trailing spaces left out
  glm::vec2 min{0};             // top-left corner
  glm::vec2 size{0};
  float baseline = 0;
  bool rightToLeft = false;
};

class TextLayout {
 public:
  // `box` is the size to fit; a zero width never wraps and a zero height never overflows, and the
  // text then aligns about that edge.
  void Build(const StyledText& text, const FontLibrary& fonts, const TextStyle& style, glm::vec2 box);

  float Size() const { return size_; }
  bool Overflows() const { return overflows_; }
  const std::vector<LaidLine>& Lines() const { return lines_; }
  const std::vector<LaidGlyph>& Glyphs() const { return glyphs_; }
  // The union of the lines.
  glm::vec2 BoundsMin() const { return boundsMin_; }
  glm::vec2 BoundsSize() const { return boundsSize_; }

 private:
  struct Paragraph {
    uint32_t start = 0, end = 0;
    bool rightToLeft = false;
  };
  struct Range {
    uint32_t start = 0, end = 0;
    size_t paragraph = 0;
  };
  struct Fit {
    float width = 0, height = 0;
    bool splitWord = false;
  };

  void Measure();
  void MeasureParagraph(const Paragraph& paragraph);
  Fit Wrap(float size, std::vector<Range>& out) const;
  void WrapParagraph(const Paragraph& paragraph, size_t index, float maxUnits, std::vector<Range>& out,
                     bool& split) const;
  bool Fits(const Fit& fit) const;
  float ChooseSize();
  uint32_t TrimmedEnd(uint32_t start, uint32_t end) const;
  float LineScale(uint32_t start, uint32_t end) const;
  void Place(const std::vector<Range>& ranges, float totalHeight);
  void PlaceLine(const Range& range, glm::vec2 origin, float ascent);

  const StyledText* text_ = nullptr;
  const FontLibrary* fonts_ = nullptr;
  TextStyle style_;
  glm::vec2 box_{0};

  std::vector<Paragraph> paragraphs_;
  std::vector<FaceId> faces_;
  std::vector<float> scale_;      // each character's size relative to the style's
  std::vector<float> prefix_;     // running sum of widths at size 1
  std::vector<char> breakAfter_;  // whether a line may end after the character
  std::vector<ShapedGlyph> shaped_;

  float size_ = 0;
  bool overflows_ = false;
  std::vector<LaidLine> lines_;
  std::vector<LaidGlyph> glyphs_;
  glm::vec2 boundsMin_{0}, boundsSize_{0};
};

}  // namespace engine
