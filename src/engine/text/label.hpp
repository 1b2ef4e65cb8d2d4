// A label: text drawn in its node's rectangle, aligned, wrapped at the rectangle's width and, when
// given a minimum size, shrunk until it fits. Rich text reads colour, weight, size and sprite tags;
// plain text never does. Layout is kept until the text, its style or the rectangle changes, so a
// label that did not change draws by transforming the quads it kept, allocating nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/graphic.hpp"
#include "engine/scene/node.hpp"
#include "engine/text/text_layout.hpp"
#include "engine/text/text_system.hpp"

namespace engine {

struct TextEffects {
  Color color = Color::White();
  float outlineWidth = 0;  // canvas units; none when 0
  Color outlineColor = Color::Black();
  glm::vec2 shadowOffset{0};  // in the node's units, y up; no shadow when zero or clear
  Color shadowColor = Color::Clear();
  friend bool operator==(const TextEffects&, const TextEffects&) = default;
};

class Label : public Graphic {
 public:
  explicit Label(TextSystem& text) : text_(text) {}

  // Markup with tags; "\n" in it is a line break.
  void SetText(std::string_view markup);
  // Text shown exactly as given.
  void SetPlainText(std::string_view text);

  const TextStyle& Style() const { return style_; }
  void SetStyle(const TextStyle& style);
  void SetFont(FontWeight weight);
  void SetSize(float size);
  // Shrinks to fit the rectangle down to this size; 0 turns shrinking off.
  void SetMinSize(float size);
  void SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical);
  void SetWrap(bool wrap);
  void SetLineSpacing(float spacing);
  void SetDirection(TextDirection direction);

  const TextEffects& Effects() const { return effects_; }
  void SetEffects(const TextEffects& effects);
  void SetColor(Color color);
  void SetOutline(float width, Color color);
  void SetShadow(glm::vec2 offset, Color color);

  // Measurement, each laying out first if something changed. Positions and sizes are in the
  // node's units.
  // The characters shown, tags left out, sprites as nothing.
  const std::string& VisibleText() const { return visible_; }
  glm::vec2 PreferredSize(float width);
  const std::vector<LaidLine>& Lines();  // in the frame of the rectangle's top-left corner, y down
  std::string LineText(const LaidLine& line) const;
  float FittedSize();
  bool Overflows();
  // The rectangle that the laid-out text covers, in the node's space.
  Rect TextRect();
  // The same on screen: x, y, width, height in pixels from the top left.
  glm::vec4 ScreenRect(const Camera& camera);
  // Counts layouts, so that callers and tests can tell when one was redone.
  uint32_t LayoutRevision() const { return revision_; }

  void Draw(DrawContext& context) override;

 private:
  void SetContent(StyledText content);
  void Invalidate() { dirty_ = true; }
  void EnsureLayout();
  void BuildQuads();
  void AddGlyphQuads(const LaidGlyph& glyph, float outline, glm::vec2 offset, uint32_t color);
  void AddSpriteQuad(const LaidGlyph& glyph, uint32_t color);
  void AddQuad(glm::vec2 topLeft, glm::vec2 size, glm::vec2 uvMin, glm::vec2 uvMax, uint16_t page, uint32_t color);

  TextSystem& text_;
  StyledText content_;
  std::string visible_;
  TextStyle style_;
  TextEffects effects_;

  TextLayout layout_;
  bool dirty_ = true;
  Rect laidRect_;
  uint32_t revision_ = 0;
  std::vector<Vertex> local_;  // quads in the node's space, at full alpha
  std::vector<Vertex> world_;  // the same for the frame being drawn, reused
};

}  // namespace engine
