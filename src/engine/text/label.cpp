/*
 * Keeps a label's text, style and effects, and turns them into quads when they are needed. Setters
 * only mark the layout stale; EnsureLayout, which drawing and most of the measuring calls run
 * first, rebuilds the layout and then the quads. The quads stay in the node's space, and Draw
 * copies them into world space each frame. Layout coordinates run down from the top of the
 * rectangle while the node's run up, so positions are flipped on the way.
 */
#include "engine/text/label.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/text/utf8.hpp"

namespace engine {

namespace {

// Glyphs are rasterised at whole pixel sizes in this range and scaled beyond it.
constexpr int kMinPixels = 4;
constexpr int kMaxPixels = 256;

// 18.4 is rasterised at 18 and 300 at 256; AddGlyphQuads scales the quad to make up the
// difference.
int PixelSize(float size) { return std::clamp(static_cast<int>(std::lround(size)), kMinPixels, kMaxPixels); }

// A premultiplied colour faded by a group alpha.
uint32_t Fade(uint32_t color, float alpha) {
  // All four channels are scaled, alpha included, because the colour is premultiplied: 200 at
  // alpha 0.5 becomes 100. The alpha must lie in 0 to 1, or a channel would spill into the next.
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    auto channel = static_cast<float>((color >> shift) & 0xff) * alpha;
    out |= static_cast<uint32_t>(std::lround(channel)) << shift;
  }
  return out;
}

// A copy of `value` changed by `edit`, so each setter names only the fields it sets.
template <typename T, typename Edit>
T With(T value, Edit edit) {
  edit(value);
  return value;
}

}  // namespace

void Label::SetText(std::string_view markup) { SetContent(text_.Parse(markup)); }

void Label::SetPlainText(std::string_view text) { SetContent(PlainText(text)); }

// Both text setters end here. The visible text is worked out at once, so reading it needs no
// layout. Nothing compares the new content with the old, so setting the same text again still
// causes a new layout.
void Label::SetContent(StyledText content) {
  content_ = std::move(content);
  std::u32string shown = content_.text;
  std::erase(shown, kSpriteCharacter);
  visible_ = EncodeUtf8(shown);
  Invalidate();
}

void Label::SetStyle(const TextStyle& style) {
  // The single-field setters all pass through here, so repeating a value costs no layout.
  if (style == style_) return;
  style_ = style;
  Invalidate();
}

void Label::SetFont(FontWeight weight) {
  SetStyle(With(style_, [&](TextStyle& s) { s.weight = weight; }));
}

void Label::SetSize(float size) {
  SetStyle(With(style_, [&](TextStyle& s) { s.size = size; }));
}

void Label::SetMinSize(float size) {
  SetStyle(With(style_, [&](TextStyle& s) { s.minSize = size; }));
}

void Label::SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical) {
  SetStyle(With(style_, [&](TextStyle& s) {
    s.horizontal = horizontal;
    s.vertical = vertical;
  }));
}

void Label::SetWrap(bool wrap) {
  SetStyle(With(style_, [&](TextStyle& s) { s.wrap = wrap; }));
}

void Label::SetLineSpacing(float spacing) {
  SetStyle(With(style_, [&](TextStyle& s) { s.lineSpacing = spacing; }));
}

void Label::SetDirection(TextDirection direction) {
  SetStyle(With(style_, [&](TextStyle& s) { s.direction = direction; }));
}

void Label::SetEffects(const TextEffects& effects) {
  if (effects == effects_) return;
  effects_ = effects;
  // Colours and offsets are baked into the kept quads, so even a change of colour has to rebuild
  // them.
  Invalidate();
}

void Label::SetColor(Color color) {
  SetEffects(With(effects_, [&](TextEffects& e) { e.color = color; }));
}

void Label::SetOutline(float width, Color color) {
  SetEffects(With(effects_, [&](TextEffects& e) {
    e.outlineWidth = width;
    e.outlineColor = color;
  }));
}

void Label::SetShadow(glm::vec2 offset, Color color) {
  SetEffects(With(effects_, [&](TextEffects& e) {
    e.shadowOffset = offset;
    e.shadowColor = color;
  }));
}

// Measures the content afresh for the given width, leaving the kept layout and its revision alone.
glm::vec2 Label::PreferredSize(float width) { return text_.PreferredSize(content_, style_, width); }

const std::vector<LaidLine>& Label::Lines() {
  EnsureLayout();
  return layout_.Lines();
}

std::string Label::LineText(const LaidLine& line) const {
  // A line kept from before the text changed may reach past the new text.
  std::u32string_view all(content_.text);
  // substr throws when the start is past the end, hence the clamp, but it shortens a count that is
  // too long by itself. A line starting at 12 in a text of 5 characters gives an empty string.
  std::u32string_view chars = all.substr(std::min<size_t>(line.start, all.size()), line.end - line.start);
  std::u32string shown(chars);
  std::erase(shown, kSpriteCharacter);
  return EncodeUtf8(shown);
}

float Label::FittedSize() {
  EnsureLayout();
  return layout_.Size();
}

bool Label::Overflows() {
  EnsureLayout();
  return layout_.Overflows();
}

Rect Label::TextRect() {
  EnsureLayout();
  glm::vec2 min = layout_.BoundsMin(), size = layout_.BoundsSize();
  // The bottom edge in y-up space is the rectangle's top less the text's offset and height. With
  // the top at 100, an offset of 10 and a height of 20, it is 70.
  return {{laidRect_.min.x + min.x, laidRect_.Max().y - min.y - size.y}, size};
}

glm::vec4 Label::ScreenRect(const Camera& camera) {
  Rect rect = TextRect();
  // The limits start inverted so that the first corner replaces both. All four corners are needed,
  // since a rotated node can put any of them outermost.
  glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  for (glm::vec2 corner :
       {rect.min, rect.Max(), glm::vec2(rect.min.x, rect.Max().y), glm::vec2(rect.Max().x, rect.min.y)}) {
    glm::vec2 screen = camera.WorldToScreen(GetNode().TransformPoint(glm::vec3(corner, 0)));
    low = glm::min(low, screen);
    high = glm::max(high, screen);
  }
  return {low, high - low};
}

void Label::EnsureLayout() {
  Rect rect = GetNode().LocalRect();
  // The rectangle is compared on every call, so a resized node is noticed without having to tell
  // the label.
  if (!dirty_ && rect.min == laidRect_.min && rect.size == laidRect_.size) return;
  // Must be set before BuildQuads, because AddQuad places the quads relative to it.
  laidRect_ = rect;
  layout_.Build(content_, text_.Fonts(), style_, rect.size);
  BuildQuads();
  dirty_ = false;
  ++revision_;
}

void Label::Draw(DrawContext& context) {
  EnsureLayout();
  if (local_.empty()) return;
  world_.resize(local_.size());
  for (size_t i = 0; i < local_.size(); ++i) {
    // Starting from the kept vertex each frame stops movement and fading from adding up.
    world_[i] = local_[i];
    world_[i].position = glm::vec3(context.world * glm::vec4(local_[i].position, 1));
    if (context.alpha < 1) world_[i].color = Fade(local_[i].color, context.alpha);
  }
  context.list.AddQuads(world_);
}

// Later quads are meant to cover earlier ones, so each layer is finished for the whole text before
// the next begins. Done glyph by glyph, one letter's outline would lie over its neighbour.
void Label::BuildQuads() {
  local_.clear();
  const auto& glyphs = layout_.Glyphs();
  float outline = std::max(effects_.outlineWidth, 0.0f);
  bool shadow = effects_.shadowColor.a > 0 && effects_.shadowOffset != glm::vec2(0);
  if (shadow) {
    uint32_t color = PackColor(effects_.shadowColor);
    // The shadow is grown by the outline width as well, so it matches the outlined shape.
    for (const LaidGlyph& g : glyphs) AddGlyphQuads(g, outline, effects_.shadowOffset, color);
  }
  if (outline > 0) {
    uint32_t color = PackColor(effects_.outlineColor);
    for (const LaidGlyph& g : glyphs) AddGlyphQuads(g, outline, {0, 0}, color);
  }
  for (const LaidGlyph& g : glyphs) {
    const CharStyle& style = content_.styles[g.character];
    if (g.sprite >= 0) {
      AddSpriteQuad(g, PackColor(Color::White()));
    } else {
      // A colour set by a tag wins over the label's own.
      AddGlyphQuads(g, 0, {0, 0}, PackColor(style.color.value_or(effects_.color)));
    }
  }
}

void Label::AddGlyphQuads(const LaidGlyph& glyph, float outline, glm::vec2 offset, uint32_t color) {
  // Sprites get no shadow or outline. A size of zero would divide by zero below.
  if (glyph.sprite >= 0 || glyph.size <= 0) return;
  int pixels = PixelSize(glyph.size);
  // The outline keeps its width in canvas units on glyphs of any size.
  float toPixels = static_cast<float>(pixels) / glyph.size;
  // A thin outline never rounds away to nothing. At size 300 the glyph is rasterised at 256, so a
  // width of 2 becomes 1.71 and is rounded to 2 pixels.
  int outlinePixels = outline > 0 ? std::max(1, static_cast<int>(std::lround(outline * toPixels))) : 0;
  const GlyphImage& image = text_.Glyphs().Get(glyph.face, glyph.index, pixels, outlinePixels);
  // Nothing to draw: a space, or a glyph that could not be rasterised.
  if (image.size.x == 0) return;
  float scale = glyph.size / static_cast<float>(pixels);
  // The pen is in y-down coordinates but the bearing is y up, so its y is subtracted.
  glm::vec2 topLeft{glyph.pen.x + static_cast<float>(image.bearing.x) * scale,
                    glyph.pen.y - static_cast<float>(image.bearing.y) * scale};
  // The offset is given y up, so its y is negated for the layout's frame.
  AddQuad(topLeft + glm::vec2(offset.x, -offset.y), glm::vec2(image.size) * scale, image.uvMin, image.uvMax, image.page,
          color);
}

void Label::AddSpriteQuad(const LaidGlyph& glyph, uint32_t color) {
  const SpriteFrame& frame = content_.sprites[static_cast<size_t>(glyph.sprite)];
  // For a sprite the pen is already the top-left corner, so no bearing applies.
  AddQuad(glyph.pen, glyph.extent, frame.uvMin, frame.uvMax, frame.page, color);
}

// Corners go top-left, top-right, bottom-right, bottom-left; `topLeft` is in the layout's frame (y
// down from the rectangle's top) and the quad in the node's (y up).
void Label::AddQuad(glm::vec2 topLeft, glm::vec2 size, glm::vec2 uvMin, glm::vec2 uvMax, uint16_t page,
                    uint32_t color) {
  // With the rectangle's left at -50 and top at 20, a quad of 8 by 12 at (10, 5) spans x from -40
  // to -32 and y from 15 down to 3.
  float left = laidRect_.min.x + topLeft.x, right = left + size.x;
  float top = laidRect_.Max().y - topLeft.y, bottom = top - size.y;
  auto p = static_cast<float>(page);
  local_.push_back({{left, top, 0}, {uvMin.x, uvMin.y}, p, color});
  local_.push_back({{right, top, 0}, {uvMax.x, uvMin.y}, p, color});
  local_.push_back({{right, bottom, 0}, {uvMax.x, uvMax.y}, p, color});
  local_.push_back({{left, bottom, 0}, {uvMin.x, uvMax.y}, p, color});
}

}  // namespace engine
