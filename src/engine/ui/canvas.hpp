// The root of a UI tree and the mapping between screen pixels and canvas units. The canvas is 1080
// by 1920 units at 9:16 and grows along whichever side the screen has to spare; one world unit is
// 192 canvas units, and the camera is centred on the origin with a matching orthographic size.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/graphic.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"

namespace engine::ui {

inline constexpr float kCanvasUnitsPerWorld = 192;
inline constexpr glm::vec2 kReferenceCanvas{1080, 1920};

// A screen's size and its safe area, and the conversions between its pixels, the canvas and the world.
struct ScreenMetrics {
  glm::vec2 pixels = kReferenceCanvas;
  glm::vec4 safeInsets{0};  // pixels cut off the left, bottom, right and top by the device

  float Scale() const;  // pixels per canvas unit
  glm::vec2 CanvasSize() const { return pixels / Scale(); }
  float OrthographicSize() const { return CanvasSize().y * 0.5f / kCanvasUnitsPerWorld; }
  // Canvas positions have their origin at the centre, y up.
  glm::vec2 ScreenToCanvas(glm::vec2 screen) const;
  glm::vec2 CanvasToScreen(glm::vec2 canvas) const;
  glm::vec3 ScreenToWorld(glm::vec2 screen) const;
  glm::vec2 WorldToScreen(glm::vec3 world) const;
  friend bool operator==(const ScreenMetrics&, const ScreenMetrics&) = default;
};

// The bounding box, in screen pixels (x, y, width, height), of a node's rectangle grown by `padding`
// (left, bottom, right, top in the node's units).
glm::vec4 ScreenRectOf(const Node& node, const ScreenMetrics& screen, glm::vec4 padding = glm::vec4(0));
glm::vec4 IntersectRects(glm::vec4 a, glm::vec4 b);

// Makes its node a UI root: scaled to canvas units, sized to the canvas, drawn at a sorting order.
class Canvas : public Component {
 public:
  explicit Canvas(int sortingOrder = 0);
  ~Canvas() override;

  // Every canvas that exists, so that the screen reaches them without a walk of the scene.
  static const std::vector<Canvas*>& All();

  void SetScreen(const ScreenMetrics& screen);
  const ScreenMetrics& Screen() const { return screen_; }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order);

 protected:
  void Awake() override;

 private:
  void Apply();

  ScreenMetrics screen_;
  int sortingOrder_;
};

// Stretches its node over the part of the parent that the device leaves uncovered: notches, rounded
// corners and system bars.
class SafeArea : public Component {
 protected:
  void Start() override { Apply(); }
  void LateUpdate(float) override { Apply(); }

 private:
  void Apply();
  glm::vec4 applied_{-1};
};

// Clips what its node's subtree draws, and what touches can reach in it, to the node's rectangle.
class RectClip : public Graphic {
 public:
  void Draw(DrawContext& context) override;
  void AfterChildren(DrawContext& context) override;
};

}  // namespace engine::ui
