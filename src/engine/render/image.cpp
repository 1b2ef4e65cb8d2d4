#include "engine/render/image.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/node.hpp"

namespace engine {

namespace {

// Past this many tiles the tiles grow, so that a tiny picture over a large rectangle stays a modest batch.
constexpr int kMaxTiles = 4096;

// Collects quads of a picture in the node's space and hands them to the list in world space.
class QuadWriter {
 public:
  QuadWriter(const DrawContext& context, const SpriteFrame& frame, uint32_t color)
      : world_(context.world), page_(static_cast<float>(frame.page)), color_(color) {}

  // A rectangle of the node's space with the picture's uv rectangle (v downwards) laid over it.
  void Add(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax) {
    if (max.x <= min.x || max.y <= min.y) return;
    Push({min.x, max.y}, uvMin);
    Push(max, {uvMax.x, uvMin.y});
    Push({max.x, min.y}, uvMax);
    Push(min, {uvMin.x, uvMax.y});
  }
  void Push(glm::vec2 local, glm::vec2 uv) {
    vertices_.push_back({glm::vec3(world_ * glm::vec4(local, 0, 1)), uv, page_, color_});
  }
  std::vector<Vertex>& Vertices() { return vertices_; }

 private:
  glm::mat4 world_;
  float page_;
  uint32_t color_;
  std::vector<Vertex> vertices_;
};

// The uv of a point given as a fraction of the picture, x rightwards and y upwards.
glm::vec2 UvAt(const SpriteFrame& f, glm::vec2 t) {
  return {glm::mix(f.uvMin.x, f.uvMax.x, t.x), glm::mix(f.uvMax.y, f.uvMin.y, t.y)};
}

void DrawSimple(QuadWriter& out, const SpriteFrame& f, Rect r, bool preserveAspect) {
  if (preserveAspect && f.Valid()) {
    float scale = std::min(r.size.x / f.size.x, r.size.y / f.size.y);
    glm::vec2 fitted = f.size * scale;
    r = {r.Center() - fitted * 0.5f, fitted};
  }
  out.Add(r.min, r.Max(), f.uvMin, f.uvMax);
}

void DrawSliced(QuadWriter& out, const SpriteFrame& f, Rect r) {
  // Borders keep their size; when the rectangle is too small for them they shrink in proportion.
  glm::vec2 low{f.border.x, f.border.y}, high{f.border.z, f.border.w};
  glm::vec2 sum = low + high;
  glm::vec2 shrink{sum.x > r.size.x ? r.size.x / sum.x : 1, sum.y > r.size.y ? r.size.y / sum.y : 1};
  float xs[] = {r.min.x, r.min.x + low.x * shrink.x, r.Max().x - high.x * shrink.x, r.Max().x};
  float ys[] = {r.min.y, r.min.y + low.y * shrink.y, r.Max().y - high.y * shrink.y, r.Max().y};
  float ts[] = {0, low.x / f.size.x, 1 - high.x / f.size.x, 1};
  float vs[] = {0, low.y / f.size.y, 1 - high.y / f.size.y, 1};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      glm::vec2 uvA = UvAt(f, {ts[col], vs[row + 1]}), uvB = UvAt(f, {ts[col + 1], vs[row]});
      out.Add({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, uvA, uvB);
    }
  }
}

void DrawTiled(QuadWriter& out, const SpriteFrame& f, Rect r) {
  glm::vec2 tile = f.size;
  float count = std::ceil(r.size.x / tile.x) * std::ceil(r.size.y / tile.y);
  if (count > kMaxTiles) tile *= std::sqrt(count / kMaxTiles);
  // From the top left, as text and grids read; the last row and column are cut.
  for (float top = r.Max().y; top > r.min.y + 1e-4f; top -= tile.y) {
    for (float left = r.min.x; left < r.Max().x - 1e-4f; left += tile.x) {
      glm::vec2 part{std::min(tile.x, r.Max().x - left) / tile.x, std::min(tile.y, top - r.min.y) / tile.y};
      out.Add({left, top - part.y * tile.y}, {left + part.x * tile.x, top}, f.uvMin, glm::mix(f.uvMin, f.uvMax, part));
    }
  }
}

void DrawLinearFill(QuadWriter& out, const SpriteFrame& f, Rect r, Image::Fill fill, Image::Origin origin,
                    float amount) {
  // The filled part as fractions of the rectangle, x rightwards and y upwards.
  glm::vec2 from{0}, to{1};
  bool horizontal = fill == Image::Fill::Horizontal;
  if (horizontal && origin == Image::Origin::Right) {
    from.x = 1 - amount;
  } else if (horizontal) {
    to.x = amount;
  } else if (origin == Image::Origin::Top) {
    from.y = 1 - amount;
  } else {
    to.y = amount;
  }
  glm::vec2 uvA = UvAt(f, {from.x, to.y}), uvB = UvAt(f, {to.x, from.y});
  out.Add(r.min + r.size * from, r.min + r.size * to, uvA, uvB);
}

glm::vec2 Direction(Image::Origin origin) {
  switch (origin) {
    case Image::Origin::Bottom:
      return {0, -1};
    case Image::Origin::Right:
      return {1, 0};
    case Image::Origin::Top:
      return {0, 1};
    case Image::Origin::Left:
      return {-1, 0};
  }
  return {0, 1};
}

// A fan from the centre over the part of the rectangle that the sweep has passed. Angles are taken
// on the rectangle squashed to a square, so a quarter of the sweep covers a quarter of the area.
void DrawRadialFill(DrawContext& context, const Image& image, Rect r, float amount, uint32_t color) {
  if (amount <= 0) return;
  float sweep = amount * 360.0f;
  std::vector<float> angles{0};
  for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
    if (corner < sweep) angles.push_back(corner);
  }
  angles.push_back(sweep);
  glm::vec2 start = Direction(image.origin);
  float turn = image.clockwise ? -1.0f : 1.0f;
  auto page = static_cast<float>(image.sprite.page);
  std::vector<Vertex> vertices;
  auto add = [&](glm::vec2 square) {
    glm::vec2 local = r.Center() + square * r.size * 0.5f;
    glm::vec2 uv = UvAt(image.sprite, (square + 1.0f) * 0.5f);
    vertices.push_back({glm::vec3(context.world * glm::vec4(local, 0, 1)), uv, page, color});
  };
  add({0, 0});
  for (float degrees : angles) {
    float a = glm::radians(degrees) * turn;
    glm::vec2 d{start.x * std::cos(a) - start.y * std::sin(a), start.x * std::sin(a) + start.y * std::cos(a)};
    add(d / std::max(std::abs(d.x), std::abs(d.y)));
  }
  std::vector<uint16_t> indices;
  for (uint16_t i = 1; i + 1 < vertices.size(); ++i)
    indices.insert(indices.end(), {0, i, static_cast<uint16_t>(i + 1)});
  context.list.AddTriangles(vertices, indices, image.blend);
}

}  // namespace

Rect Image::DrawRect() const {
  const Node& node = GetNode();
  if (node.IsRect()) return node.LocalRect();
  return {-size * 0.5f, size};
}

void Image::Draw(DrawContext& context) {
  Rect r = DrawRect();
  if (r.size.x <= 0 || r.size.y <= 0 || !sprite.Valid()) return;
  Color shade = Tint();
  Color tint{color.r * shade.r, color.g * shade.g, color.b * shade.b, color.a * shade.a * context.alpha};
  if (tint.a <= 0) return;
  uint32_t packed = PackColor(tint);
  float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  if (mode == Mode::Filled && fill == Fill::Radial) {
    DrawRadialFill(context, *this, r, amount, packed);
    return;
  }
  QuadWriter out(context, sprite, packed);
  switch (mode) {
    case Mode::Simple:
      DrawSimple(out, sprite, r, preserveAspect);
      break;
    case Mode::Sliced:
      DrawSliced(out, sprite, r);
      break;
    case Mode::Tiled:
      DrawTiled(out, sprite, r);
      break;
    case Mode::Filled:
      DrawLinearFill(out, sprite, r, fill, origin, amount);
      break;
  }
  context.list.AddQuads(out.Vertices(), blend);
}

}  // namespace engine
