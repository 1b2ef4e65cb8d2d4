/*
 * Sizes UI roots to the screen and converts between pixels, canvas units and world units.
 * ScreenMetrics does the arithmetic, a Canvas applies its metrics to its node when they change,
 * and SafeArea reads them from the canvas above it. RectClip works at draw time, through the draw
 * context's camera.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>

namespace engine::ui {

namespace {
std::vector<Canvas*>& Canvases() {
  static std::vector<Canvas*> canvases;
  return canvases;
}
}  // namespace

Canvas::Canvas(int sortingOrder) : sortingOrder_(sortingOrder) { Canvases().push_back(this); }

Canvas::~Canvas() { std::erase(Canvases(), this); }

const std::vector<Canvas*>& Canvas::All() { return Canvases(); }

// The smaller ratio wins, so the whole reference canvas fits. A screen of 1080 by 2400 gives
// min(1, 1.25) = 1 and a canvas 2400 units high. Both sides must be above 0, as the conversions
// divide by this.
float ScreenMetrics::Scale() const { return std::min(pixels.x / kReferenceCanvas.x, pixels.y / kReferenceCanvas.y); }

glm::vec2 ScreenMetrics::ScreenToCanvas(glm::vec2 screen) const {
  // Pixels count down from the top: on a 1080 by 1920 screen, (540, 0) becomes (0, -960) and, with
  // y flipped, (0, 960), the top centre.
  glm::vec2 centred = screen - pixels * 0.5f;
  return glm::vec2(centred.x, -centred.y) / Scale();
}

glm::vec2 ScreenMetrics::CanvasToScreen(glm::vec2 canvas) const {
  return pixels * 0.5f + glm::vec2(canvas.x, -canvas.y) * Scale();
}

glm::vec3 ScreenMetrics::ScreenToWorld(glm::vec2 screen) const {
  return glm::vec3(ScreenToCanvas(screen) / kCanvasUnitsPerWorld, 0);
}

glm::vec2 ScreenMetrics::WorldToScreen(glm::vec3 world) const {
  return CanvasToScreen(glm::vec2(world) * kCanvasUnitsPerWorld);
}

glm::vec4 ScreenRectOf(const Node& node, const ScreenMetrics& screen, glm::vec4 padding) {
  Rect local = node.LocalRect();
  glm::vec2 lo = local.min - glm::vec2(padding.x, padding.y);
  glm::vec2 hi = local.Max() + glm::vec2(padding.z, padding.w);
  // All four corners are needed because a rotated node's extremes can be at any of them.
  glm::vec2 corners[] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
  glm::vec2 min(1e30f), max(-1e30f);
  for (auto corner : corners) {
    glm::vec2 p = screen.WorldToScreen(node.TransformPoint(glm::vec3(corner, 0)));
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  return {min, max - min};
}

glm::vec4 IntersectRects(glm::vec4 a, glm::vec4 b) {
  glm::vec2 min = glm::max(glm::vec2(a), glm::vec2(b));
  glm::vec2 max = glm::min(glm::vec2(a) + glm::vec2(a.z, a.w), glm::vec2(b) + glm::vec2(b.z, b.w));
  // Rectangles that do not overlap give a size of 0 on the axis that separates them, never a
  // negative one.
  return {min, glm::max(max - min, glm::vec2(0))};
}

void Canvas::Awake() { Apply(); }

void Canvas::SetScreen(const ScreenMetrics& screen) {
  if (screen == screen_) return;
  screen_ = screen;
  Apply();
}

void Canvas::SetSortingOrder(int order) {
  sortingOrder_ = order;
  Apply();
}

void Canvas::Apply() {
  Node& node = GetNode();
  node.SetLocalScale(1 / kCanvasUnitsPerWorld);
  node.SetSortingOrder(sortingOrder_);
  node.SetLayout({.anchorMin = glm::vec2(0.5f),
                  .anchorMax = glm::vec2(0.5f),
                  .pivot = glm::vec2(0.5f),
                  .anchoredPosition = glm::vec2(0),
                  .sizeDelta = screen_.CanvasSize()});
}

void SafeArea::Apply() {
  auto* canvas = GetNode().GetInParents<Canvas>();
  if (!canvas) return;
  const auto& screen = canvas->Screen();
  glm::vec4 insets = screen.safeInsets / screen.Scale();
  // LateUpdate comes here each frame, so the layout is touched only on a change. applied_ starts
  // at -1, which lets insets of 0 through the first time. On a 1440 by 2560 screen, 120 pixels
  // become 90 units.
  if (insets == applied_) return;
  applied_ = insets;
  GetNode().Stretch(insets);
}

void RectClip::Draw(DrawContext& context) {
  Rect local = GetNode().LocalRect();
  glm::vec2 a = context.camera.WorldToScreen(GetNode().TransformPoint(glm::vec3(local.min, 0)));
  glm::vec2 b = context.camera.WorldToScreen(GetNode().TransformPoint(glm::vec3(local.Max(), 0)));
  // The two corners may swap order on screen, hence the minimum and the absolute size.
  glm::vec2 min = glm::min(a, b);
  context.list.PushClip(glm::vec4(min, glm::abs(b - a)));
}

// Must match the push in Draw, or the clip would carry on to what is drawn after this subtree.
void RectClip::AfterChildren(DrawContext& context) { context.list.PopClip(); }

}  // namespace engine::ui
