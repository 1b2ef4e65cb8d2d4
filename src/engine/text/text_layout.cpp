/*
 * Builds lines and glyph positions in two passes over the text. Measure shapes whole paragraphs
 * and stores widths at size 1 as running sums, so that Wrap can try a size by arithmetic alone;
 * ChooseSize uses this to search for a size that fits. Place then shapes each final line by itself
 * and positions its glyphs. The steps share member arrays indexed by character, so Measure must
 * come first.
 */
#include "engine/text/text_layout.hpp"

#include <linebreak.h>

#include <algorithm>
#include <limits>
#include <mutex>

namespace engine {

namespace {

// Steps of the search for the largest size that fits; the result is within 1/1000 of the range.
constexpr int kShrinkSteps = 10;
// In canvas units; keeps rounding in the sums from shrinking a text that just fits.
constexpr float kFitSlack = 0.01f;

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || c == 0xa0; }

float AlignFactor(HorizontalAlign align) {
  return align == HorizontalAlign::Left ? 0.0f : align == HorizontalAlign::Center ? 0.5f : 1.0f;
}
float AlignFactor(VerticalAlign align) {
  return align == VerticalAlign::Top ? 0.0f : align == VerticalAlign::Middle ? 0.5f : 1.0f;
}

}  // namespace

// Keeps pointers to the text and fonts for the steps below; the accessors read only the stored
// results. A negative box side counts as 0.
void TextLayout::Build(const StyledText& text, const FontLibrary& fonts, const TextStyle& style, glm::vec2 box) {
  text_ = &text;
  fonts_ = &fonts;
  style_ = style;
  box_ = glm::max(box, glm::vec2(0));
  Measure();
  size_ = ChooseSize();
  std::vector<Range> ranges;
  // Wraps again at the chosen size, because the ranges inside ChooseSize belong to whichever size
  // it tried last.
  Fit fit = Wrap(size_, ranges);
  overflows_ = !Fits(fit);
  Place(ranges, fit.height);
}

void TextLayout::Measure() {
  static std::once_flag breakTables;
  // The line breaking library needs its tables set up once before use, whichever layout comes
  // first.
  std::call_once(breakTables, init_linebreak);
  const std::u32string& chars = text_->text;
  auto count = static_cast<uint32_t>(chars.size());
  faces_.assign(count, FaceId::Bold);
  scale_.assign(count, 1);
  breakAfter_.assign(count, 0);
  paragraphs_.clear();
  for (uint32_t i = 0; i < count; ++i) {
    const CharStyle& s = text_->styles[i];
    FontWeight weight = s.bold ? FontWeight::Black : style_.weight;
    faces_[i] = fonts_->FaceFor(chars[i], weight);
    // A space between characters of one font stays in it, so a run is not split for nothing.
    if (IsSpace(chars[i]) && i > 0 && fonts_->Has(faces_[i - 1], chars[i])) faces_[i] = faces_[i - 1];
    // A <size=24> in a style of size 48 gives 0.5, which then holds at whatever size the search
    // picks.
    if (s.size > 0 && style_.size > 0) scale_[i] = s.size / style_.size;
  }
  // Running to start == count gives empty text one empty paragraph, and "a\n" a second, empty one
  // after the break.
  for (uint32_t start = 0; start <= count;) {
    uint32_t end = start;
    while (end < count && chars[end] != '\n') ++end;
    paragraphs_.push_back({start, end, style_.direction == TextDirection::RightToLeft});
    start = end + 1;
  }
  prefix_.assign(count + 1, 0);
  std::vector<float> widths(count, 0);
  for (Paragraph& p : paragraphs_) {
    if (style_.direction == TextDirection::Auto) {
      for (uint32_t i = p.start; i < p.end; ++i) {
        // A paragraph without a strong letter stays left to right.
        if (auto rtl = StrongDirection(chars[i])) {
          p.rightToLeft = *rtl;
          break;
        }
      }
    }
    MeasureParagraph(p);
    // Clusters count from the paragraph's start. A ligature's whole advance goes to its first
    // character, leaving the others at width 0.
    for (const ShapedGlyph& g : shaped_) widths[p.start + g.cluster] += g.advance * scale_[p.start + g.cluster];
  }
  float lineEm = fonts_->Ascent() + fonts_->Descent();
  for (uint32_t i = 0; i < count; ++i) {
    if (int16_t sprite = text_->styles[i].sprite; sprite >= 0) {
      const SpriteFrame& frame = text_->sprites[static_cast<size_t>(sprite)];
      // Replaces the width shaped for the placeholder: with a line height of 1.2 em, a 64 by 32
      // frame is 2.4 em wide.
      widths[i] = frame.Valid() ? scale_[i] * lineEm * frame.size.x / frame.size.y : 0;
    }
    // The characters from a up to b are then prefix_[b] - prefix_[a] wide at size 1.
    prefix_[i + 1] = prefix_[i] + widths[i];
  }
}

void TextLayout::MeasureParagraph(const Paragraph& p) {
  shaped_.clear();
  if (p.end == p.start) return;
  std::u32string_view chars = std::u32string_view(text_->text).substr(p.start, p.end - p.start);
  Shape(chars, std::span(faces_).subspan(p.start, p.end - p.start), p.rightToLeft, *fonts_, shaped_);
  std::vector<char> breaks(chars.size());
  static_assert(sizeof(utf32_t) == sizeof(char32_t));
  set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(chars.data()), chars.size(), nullptr, breaks.data());
  for (size_t i = 0; i < chars.size(); ++i) breakAfter_[p.start + i] = breaks[i] == LINEBREAK_ALLOWBREAK;
}

// Halves the range between a size that fits (low) and one that does not (high), and returns low,
// so the result is a size that was tried and fitted. From 20 to 40 it tries 30 first and ends
// within about 0.02. If even the minimum does not fit, it is used anyway and Build reports the
// overflow.
float TextLayout::ChooseSize() {
  bool shrinks = style_.minSize > 0 && style_.minSize < style_.size && (box_.x > 0 || box_.y > 0);
  std::vector<Range> ranges;
  if (!shrinks || Fits(Wrap(style_.size, ranges))) return style_.size;
  float low = style_.minSize, high = style_.size;
  if (!Fits(Wrap(low, ranges))) return low;
  for (int step = 0; step < kShrinkSteps; ++step) {
    float middle = (low + high) * 0.5f;
    (Fits(Wrap(middle, ranges)) ? low : high) = middle;
  }
  return low;
}

bool TextLayout::Fits(const Fit& fit) const {
  // A cut word counts as not fitting, so the text shrinks before a word is cut. A side of 0 sets
  // no limit.
  return !fit.splitWord && (box_.x <= 0 || fit.width <= box_.x + kFitSlack) &&
         (box_.y <= 0 || fit.height <= box_.y + kFitSlack);
}

TextLayout::Fit TextLayout::Wrap(float size, std::vector<Range>& out) const {
  out.clear();
  Fit fit;
  bool wraps = style_.wrap && box_.x > 0 && size > 0;
  // The limit is divided by the size to compare with widths at size 1: a box of 480 at size 48
  // holds 10 units.
  float maxUnits = wraps ? box_.x / size : std::numeric_limits<float>::infinity();
  for (size_t i = 0; i < paragraphs_.size(); ++i) WrapParagraph(paragraphs_[i], i, maxUnits, out, fit.splitWord);
  float lineEm = fonts_->Ascent() + fonts_->Descent();
  for (size_t i = 0; i < out.size(); ++i) {
    const Range& r = out[i];
    uint32_t end = TrimmedEnd(r.start, r.end);
    fit.width = std::max(fit.width, size * (prefix_[end] - prefix_[r.start]));
    float height = size * lineEm * LineScale(r.start, r.end);
    // Spacing applies between lines, not after the last: three lines of 60 at spacing 1.5 take 90
    // + 90 + 60 = 240.
    fit.height += i + 1 < out.size() ? height * style_.lineSpacing : height;
  }
  return fit;
}

void TextLayout::WrapParagraph(const Paragraph& p, size_t index, float maxUnits, std::vector<Range>& out,
                               bool& split) const {
  uint32_t lineStart = p.start;
  std::optional<uint32_t> lastBreak;
  for (uint32_t i = p.start; i < p.end; ++i) {
    const char32_t c = text_->text[i];
    // Spaces may hang over the edge, as they are trimmed later. Needing i > lineStart leaves at
    // least one character on a line, so the loop ends even when a single character is too wide.
    // With one unit per character and a limit of 5, "ab cdef" overflows at 'e' and is cut after
    // the space, into "ab " and "cdef".
    while (!IsSpace(c) && i > lineStart && prefix_[i + 1] - prefix_[lineStart] > maxUnits + 1e-4f) {
      // A word longer than the line is cut where it overflows.
      uint32_t end = lastBreak ? *lastBreak + 1 : i;
      split = split || !lastBreak;
      out.push_back({lineStart, end, index});
      lineStart = end;
      lastBreak.reset();
    }
    // Noted after the overflow test, so a break is used only for characters that follow it.
    if (breakAfter_[i] && i + 1 < p.end) lastBreak = i;
  }
  // An empty paragraph still gives a range, which keeps blank lines visible as height.
  out.push_back({lineStart, p.end, index});
}

uint32_t TextLayout::TrimmedEnd(uint32_t start, uint32_t end) const {
  while (end > start && IsSpace(text_->text[end - 1])) --end;
  return end;
}

float TextLayout::LineScale(uint32_t start, uint32_t end) const {
  // An empty line takes its height from the line break that ends it, or the style's size at the
  // end of the text.
  if (start == end) return start < scale_.size() ? scale_[start] : 1.0f;
  return *std::max_element(scale_.begin() + start, scale_.begin() + end);
}

void TextLayout::Place(const std::vector<Range>& ranges, float totalHeight) {
  lines_.clear();
  glyphs_.clear();
  float lineEm = fonts_->Ascent() + fonts_->Descent();
  // Negative when the text is taller than the box: Middle then overflows equally above and below,
  // and Bottom only above.
  float top = (box_.y - totalHeight) * AlignFactor(style_.vertical);
  for (const Range& range : ranges) {
    float scale = size_ * LineScale(range.start, range.end);
    PlaceLine(range, {0, top}, scale * fonts_->Ascent());
    lines_.back().size.y = scale * lineEm;
    top += scale * lineEm * style_.lineSpacing;
  }
  boundsMin_ = boundsSize_ = glm::vec2(0);
  if (lines_.empty()) return;
  glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  for (const LaidLine& line : lines_) {
    low = glm::min(low, line.min);
    high = glm::max(high, line.min + line.size);
  }
  boundsMin_ = low;
  boundsSize_ = high - low;
}

void TextLayout::PlaceLine(const Range& range, glm::vec2 origin, float ascent) {
  const Paragraph& p = paragraphs_[range.paragraph];
  uint32_t end = TrimmedEnd(range.start, range.end);
  shaped_.clear();
  std::u32string_view chars = std::u32string_view(text_->text).substr(range.start, end - range.start);
  // Shaped anew because letter joining and visual order depend on where the line was cut.
  Shape(chars, std::span(faces_).subspan(range.start, end - range.start), p.rightToLeft, *fonts_, shaped_);
  float baseline = origin.y + ascent;
  float lineEm = fonts_->Ascent() + fonts_->Descent();
  size_t firstGlyph = glyphs_.size();
  float pen = 0;
  for (const ShapedGlyph& g : shaped_) {
    uint32_t c = range.start + g.cluster;
    float size = size_ * scale_[c];
    int16_t sprite = text_->styles[c].sprite;
    if (sprite >= 0) {
      float width = size_ * (prefix_[c + 1] - prefix_[c]);
      // The picture reaches from the font's ascent to its descent at its own character's size, not
      // the line's largest.
      glm::vec2 corner{pen, baseline - size * fonts_->Ascent()};
      if (width > 0) glyphs_.push_back({g.face, g.index, corner, size, {width, size * lineEm}, c, sprite});
      pen += width;
      continue;
    }
    // Offsets point up while layout's y points down, hence the subtraction.
    glyphs_.push_back({g.face, g.index, {pen + g.offset.x * size, baseline - g.offset.y * size}, size, {}, c, -1});
    pen += g.advance * size;
  }
  // The line's width is known only now, so its glyphs are shifted afterwards. A pen of 200 centred
  // in a box of 300 moves by 50; in a box of 0 it moves by -100, centred on the edge.
  float x = (box_.x - pen) * AlignFactor(style_.horizontal);
  for (size_t i = firstGlyph; i < glyphs_.size(); ++i) glyphs_[i].pen.x += x;
  lines_.push_back({range.start, end, {x, origin.y}, {pen, 0}, baseline, p.rightToLeft});
}

}  // namespace engine
