// Automatic placement of UI rectangles. A LayoutGroup places its active children in a row, a column
// or a grid; a LayoutElement tells a group the sizes its node wants; a ContentSizeFitter sizes its node
// to what its content wants. The app runs the LayoutSystem once a frame, after the updates, and only
// groups whose inputs changed since the last run move their children.
#pragma once

#include <cstdint>
#include <unordered_map>

#include <glm/glm.hpp>

#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"

namespace engine::ui {

// Min, preferred and flexible sizes on each axis, as a group reads them.
struct LayoutSizes {
  glm::vec2 min{0};
  glm::vec2 preferred{0};
  glm::vec2 flexible{0};
  // Whether the sizes come from content or an element; a plain rectangle reports its current size,
  // which a group that sizes it ignores.
  glm::bvec2 known{false};
};

// Anything drawn with a natural size. Labels and images are read as such without it.
class ContentSize {
 public:
  virtual ~ContentSize() = default;
  virtual glm::vec2 PreferredSize() const = 0;
};

// A negative value leaves that size to the node's content.
class LayoutElement : public Component {
 public:
  glm::vec2 minSize{-1};
  glm::vec2 preferredSize{-1};
  glm::vec2 flexibleSize{-1};
  // Left out of its parent's group, placed by hand.
  bool ignoreLayout = false;
};

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

// Where children sit in spare room: x from 0 (left) to 1 (right), y from 0 (top) to 1 (bottom).
namespace align {
inline constexpr glm::vec2 kUpperLeft{0, 0}, kUpperCenter{0.5f, 0}, kMiddleCenter{0.5f, 0.5f};
inline constexpr glm::vec2 kMiddleLeft{0, 0.5f}, kLowerCenter{0.5f, 1};
}  // namespace align

class LayoutGroup : public Component {
 public:
  enum class Kind : uint8_t { Horizontal, Vertical, Grid };
  explicit LayoutGroup(Kind kind) : kind(kind) {}

  Kind kind;
  Padding padding;
  float spacing = 0;
  glm::vec2 childAlignment = align::kUpperLeft;
  // Whether the group sets its children's width and height, and whether they share out spare room.
  glm::bvec2 controlChildSize{false};
  glm::bvec2 forceExpand{false};
  // Grid only: each cell's size, the room between cells, and a fixed number of columns (0: as many
  // as fit in the width).
  glm::vec2 cellSize{100};
  glm::vec2 cellSpacing{0};
  int columns = 0;
  // Grid only: the first column on the right, for languages read from right to left.
  bool rightToLeft = false;

 private:
  friend class LayoutSystem;
  size_t signature_ = 0;
};

class ContentSizeFitter : public Component {
 public:
  enum class Fit : uint8_t { Unconstrained, Min, Preferred };
  Fit horizontal = Fit::Unconstrained;
  Fit vertical = Fit::Preferred;
};

class LayoutSystem {
 public:
  void Run(Node& root);
  // Groups that moved their children in the last run.
  int ArrangedCount() const { return arranged_; }

 private:
  LayoutSizes Measure(Node& node);
  LayoutSizes MeasureGroup(Node& node, LayoutGroup& group);
  void Visit(Node& node);
  void Fit(Node& node, ContentSizeFitter& fitter);
  void Arrange(Node& node, LayoutGroup& group);
  void ArrangeLine(Node& node, LayoutGroup& group);
  void ArrangeGrid(Node& node, LayoutGroup& group);
  size_t Signature(Node& node, LayoutGroup& group);

  std::unordered_map<const Node*, LayoutSizes> measured_;
  int arranged_ = 0;
};

}  // namespace engine::ui
