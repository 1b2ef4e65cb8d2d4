/*
 * Sizes and places UI rectangles from the top of a tree down. Visit fits a node to its content,
 * arranges its children and then goes into them, so a child is handled after its parent has given
 * it a size. Measure works the other way, from the children up through MeasureGroup, and keeps its
 * results in measured_ until Fit changes a size or the next Run starts. Arrange skips a group
 * whose Signature matches the one stored after its last arrangement.
 */
#include "engine/ui/layout.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "engine/render/image.hpp"
#include "engine/text/label.hpp"

namespace engine::ui {
namespace {

// Mixes values in order, so the same children in another order give another hash. Floats go in by
// their bits: 0.0 and -0.0 differ, which can only cause a needless arrangement.
struct Hasher {
  size_t value = 0x9e3779b9;
  void Add(size_t v) { value ^= v + 0x9e3779b97f4a7c15ull + (value << 6) + (value >> 2); }
  void Add(float f) { Add(static_cast<size_t>(std::bit_cast<uint32_t>(f))); }
  void Add(glm::vec2 v) {
    Add(v.x);
    Add(v.y);
  }
};

bool InLayout(const Node& node) {
  if (!node.ActiveSelf() || !node.IsRect() || node.Destroyed()) return false;
  auto* element = node.Get<LayoutElement>();
  return !(element && element->Enabled() && element->ignoreLayout);
}

std::vector<Node*> LaidOutChildren(const Node& node) {
  std::vector<Node*> children;
  for (size_t i = 0; i < node.ChildCount(); ++i) {
    if (InLayout(node.Child(i))) children.push_back(&node.Child(i));
  }
  return children;
}

// Puts a child at `topLeft` (from the parent rectangle's top left, y down) with `size`.
void Place(Node& child, glm::vec2 topLeft, glm::vec2 size) {
  RectLayout layout = child.Layout();
  layout.anchorMin = layout.anchorMax = {0, 1};
  layout.sizeDelta = size;
  // The position is that of the pivot: topLeft (10, 20), size (100, 40) and a centred pivot give
  // (60, -40). y is negated because layout positions count upwards from the anchor at the parent's
  // top left.
  layout.anchoredPosition = {topLeft.x + layout.pivot.x * size.x, -(topLeft.y + (1 - layout.pivot.y) * size.y)};
  const RectLayout& now = child.Layout();
  if (now.anchorMin != layout.anchorMin || now.anchorMax != layout.anchorMax || now.sizeDelta != size ||
      now.anchoredPosition != layout.anchoredPosition) {
    child.SetLayout(layout);
  }
}

int GridColumns(const LayoutGroup& group, float width, size_t count) {
  if (group.columns > 0) return group.columns;
  // n columns have n - 1 gaps, so one spacing is added to the room. Width 500, padding 10 on both
  // sides, cells of 100 and spacing 10 give 490 / 110, so 4 columns. The result is held between 1
  // and the child count, while a set `columns` is taken as it is.
  float room = width - group.padding.left - group.padding.right + group.cellSpacing.x;
  int fit = static_cast<int>(std::floor(room / (group.cellSize.x + group.cellSpacing.x)));
  return std::clamp(fit, 1, std::max(1, static_cast<int>(count)));
}

// What text or a picture on the node wants: text its width on one line and its height when wrapped
// at the node's width, a picture its own size.
std::optional<glm::vec2> ContentPreferredSize(Node& node) {
  for (size_t i = 0; i < node.ComponentCount(); ++i) {
    Component& c = node.ComponentAt(i);
    if (!c.Enabled()) continue;
    if (auto* content = dynamic_cast<ContentSize*>(&c)) return content->PreferredSize();
    if (auto* label = dynamic_cast<Label*>(&c)) {
      return glm::vec2(label->PreferredSize(0).x, label->PreferredSize(node.Size().x).y);
    }
    if (auto* image = dynamic_cast<Image*>(&c); image && image->sprite.Valid()) return image->sprite.size;
  }
  return std::nullopt;
}

}  // namespace

LayoutSizes LayoutSystem::Measure(Node& node) {
  if (auto it = measured_.find(&node); it != measured_.end()) return it->second;
  // The current size is only a fallback; `known` stays false with it, so a group can tell it from
  // a size the content asks for.
  LayoutSizes sizes{.preferred = node.Size()};
  auto* group = node.Get<LayoutGroup>();
  if (group && group->Enabled()) {
    sizes = MeasureGroup(node, *group);
  } else if (auto content = ContentPreferredSize(node)) {
    sizes = {.preferred = *content, .known{true}};
  }
  if (auto* element = node.Get<LayoutElement>(); element && element->Enabled()) {
    for (int a = 0; a < 2; ++a) {
      // A negative value means not set, for each axis by itself: a preferredSize of (-1, 120) sets
      // the height and leaves the width as measured.
      if (element->minSize[a] >= 0) sizes.min[a] = element->minSize[a];
      if (element->preferredSize[a] >= 0) sizes.preferred[a] = element->preferredSize[a], sizes.known[a] = true;
      if (element->flexibleSize[a] >= 0) sizes.flexible[a] = element->flexibleSize[a];
    }
  }
  sizes.preferred = glm::max(sizes.preferred, sizes.min);
  measured_[&node] = sizes;
  return sizes;
}

LayoutSizes LayoutSystem::MeasureGroup(Node& node, LayoutGroup& group) {
  auto children = LaidOutChildren(node);
  glm::vec2 pad{group.padding.left + group.padding.right, group.padding.top + group.padding.bottom};
  LayoutSizes sizes{.min = pad, .preferred = pad, .known{true}};
  if (group.kind == LayoutGroup::Kind::Grid) {
    int cols = GridColumns(group, node.Size().x, children.size());
    // Rounded up: 5 children in 2 columns take 3 rows. Without children there are 0 rows and the
    // gap term turns negative, which the max with 0 below absorbs.
    int rows = static_cast<int>((children.size() + cols - 1) / cols);
    glm::vec2 cells(static_cast<float>(cols), static_cast<float>(rows));
    sizes.preferred += glm::max(cells * group.cellSize + (cells - 1.0f) * group.cellSpacing, glm::vec2(0));
    sizes.min = sizes.preferred;
    return sizes;
  }
  int along = group.kind == LayoutGroup::Kind::Horizontal ? 0 : 1;
  int across = 1 - along;
  for (Node* child : children) {
    LayoutSizes c = Measure(*child);
    for (int a = 0; a < 2; ++a) {
      // On an axis the group does not control, the child's own size counts. A controlled axis with
      // nothing known counts as 0, as in ArrangeLine, because the current size may be just what
      // this group gave it last time.
      if (!group.controlChildSize[a])
        c.min[a] = c.preferred[a] = child->Size()[a];
      else if (!c.known[a])
        c.min[a] = c.preferred[a] = 0;
    }
    sizes.min[along] += c.min[along];
    sizes.preferred[along] += c.preferred[along];
    sizes.min[across] = std::max(sizes.min[across], pad[across] + c.min[across]);
    sizes.preferred[across] = std::max(sizes.preferred[across], pad[across] + c.preferred[across]);
    sizes.flexible = glm::max(sizes.flexible, c.flexible);
  }
  // The max keeps an empty group from wrapping the unsigned count: 4 children at spacing 8 give
  // 24, none give 0.
  float gaps = group.spacing * static_cast<float>(std::max<size_t>(children.size(), 1) - 1);
  sizes.min[along] += gaps;
  sizes.preferred[along] += gaps;
  return sizes;
}

void LayoutSystem::Run(Node& root) {
  measured_.clear();
  arranged_ = 0;
  Visit(root);
}

void LayoutSystem::Visit(Node& node) {
  if (!node.ActiveInHierarchy()) return;
  if (auto* fitter = node.Get<ContentSizeFitter>(); fitter && fitter->Enabled()) Fit(node, *fitter);
  if (auto* group = node.Get<LayoutGroup>(); group && group->Enabled()) Arrange(node, *group);
  // A child's fitter may now change a size the parent has just arranged by; the parent's signature
  // shows it on the next Run.
  for (size_t i = 0; i < node.ChildCount(); ++i) Visit(node.Child(i));
}

void LayoutSystem::Fit(Node& node, ContentSizeFitter& fitter) {
  if (!node.IsRect()) return;
  LayoutSizes sizes = Measure(node);
  glm::vec2 size = node.Size();
  ContentSizeFitter::Fit fits[] = {fitter.horizontal, fitter.vertical};
  for (int a = 0; a < 2; ++a) {
    if (fits[a] != ContentSizeFitter::Fit::Unconstrained) {
      size[a] = fits[a] == ContentSizeFitter::Fit::Min ? sizes.min[a] : sizes.preferred[a];
    }
  }
  // The tolerance keeps rounding noise from rewriting the size and emptying the cache.
  if (glm::any(glm::greaterThan(glm::abs(size - node.Size()), glm::vec2(1e-3f)))) {
    node.SetSize(size);
    // Sizes measured so far may have read the old size.
    measured_.clear();
  }
}

size_t LayoutSystem::Signature(Node& node, LayoutGroup& group) {
  Hasher h;
  h.Add(node.Size());
  h.Add(static_cast<size_t>(group.kind));
  h.Add(glm::vec2(group.padding.left, group.padding.right));
  h.Add(glm::vec2(group.padding.top, group.padding.bottom));
  h.Add(group.spacing);
  h.Add(group.childAlignment);
  h.Add(group.cellSize);
  h.Add(group.cellSpacing);
  h.Add(static_cast<size_t>(group.columns));
  h.Add(static_cast<size_t>(group.rightToLeft));
  // Four flags in four bits: controlChildSize (true, true) with forceExpand (true, false) gives 7.
  h.Add(static_cast<size_t>(group.controlChildSize.x | group.controlChildSize.y << 1 | group.forceExpand.x << 2 |
                            group.forceExpand.y << 3));
  for (Node* child : LaidOutChildren(node)) {
    LayoutSizes c = Measure(*child);
    h.Add(std::hash<const Node*>{}(child));
    // Sizes not known from content are the child's current size, hashed below.
    glm::vec2 known(c.known);
    h.Add(c.min * known);
    h.Add(c.preferred * known);
    h.Add(c.flexible);
    // What Arrange writes is hashed too, so a child moved or resized from elsewhere makes the
    // group arrange again.
    h.Add(child->Size());
    h.Add(child->AnchoredPosition());
    h.Add(child->Layout().pivot);
  }
  return h.value;
}

void LayoutSystem::Arrange(Node& node, LayoutGroup& group) {
  if (!node.IsRect()) return;
  size_t signature = Signature(node, group);
  if (signature == group.signature_) return;
  if (group.kind == LayoutGroup::Kind::Grid) {
    ArrangeGrid(node, group);
  } else {
    ArrangeLine(node, group);
  }
  ++arranged_;
  // Taken again because the first signature holds the children's old sizes and positions and would
  // not match next time. Measures still come from the cache, so a text height that follows from a
  // new width shows as a difference on the next Run.
  group.signature_ = Signature(node, group);
}

void LayoutSystem::ArrangeGrid(Node& node, LayoutGroup& group) {
  auto children = LaidOutChildren(node);
  if (children.empty()) return;
  glm::vec2 room =
      node.Size() - glm::vec2(group.padding.left + group.padding.right, group.padding.top + group.padding.bottom);
  int cols = GridColumns(group, node.Size().x, children.size());
  int rows = static_cast<int>((children.size() + cols - 1) / cols);
  // Alignment goes by the columns in use: 3 children in a grid of 5 columns, with cells of 100 and
  // spacing 10, use 320, so in a room of 500 at alignment 0.5 they start 90 in.
  int usedCols = std::min(cols, static_cast<int>(children.size()));
  glm::vec2 used = glm::vec2(usedCols, rows) * (group.cellSize + group.cellSpacing) - group.cellSpacing;
  glm::vec2 start =
      glm::vec2(group.padding.left, group.padding.top) + glm::max(room - used, 0.0f) * group.childAlignment;
  for (size_t i = 0; i < children.size(); ++i) {
    glm::vec2 cell(static_cast<float>(static_cast<int>(i) % cols), static_cast<float>(static_cast<int>(i) / cols));
    // Mirrored within the used columns, so a short last row starts at the right.
    if (group.rightToLeft) cell.x = static_cast<float>(usedCols - 1) - cell.x;
    Place(*children[i], start + cell * (group.cellSize + group.cellSpacing), group.cellSize);
  }
}

void LayoutSystem::ArrangeLine(Node& node, LayoutGroup& group) {
  auto children = LaidOutChildren(node);
  if (children.empty()) return;
  int along = group.kind == LayoutGroup::Kind::Horizontal ? 0 : 1;
  int across = 1 - along;
  glm::vec2 padStart{group.padding.left, group.padding.top};
  glm::vec2 room = node.Size() - padStart - glm::vec2(group.padding.right, group.padding.bottom);

  std::vector<glm::vec2> sizes;
  std::vector<float> mins, flexes;
  for (Node* child : children) {
    LayoutSizes c = Measure(*child);
    glm::vec2 size = child->Size();
    for (int a = 0; a < 2; ++a) {
      if (group.controlChildSize[a]) size[a] = c.known[a] ? c.preferred[a] : 0;
    }
    if (group.controlChildSize[across] && (group.forceExpand[across] || c.flexible[across] > 0)) {
      size[across] = room[across];
    }
    sizes.push_back(size);
    // A child whose length is not controlled has its own size as minimum.
    mins.push_back(group.controlChildSize[along] && c.known[along] ? c.min[along] : size[along]);
    flexes.push_back(std::max(c.flexible[along], group.forceExpand[along] ? 1.0f : 0.0f));
  }
  float gaps = group.spacing * static_cast<float>(children.size() - 1);
  float total = gaps;
  float minTotal = gaps;
  float flexTotal = 0;
  for (size_t i = 0; i < sizes.size(); ++i) {
    total += sizes[i][along];
    minTotal += mins[i];
    flexTotal += flexes[i];
  }
  float spare = room[along] - total;
  float slotExtra = 0;
  // Spare room is split by weight: 90 over flexes of 1 and 2 gives 30 and 60.
  if (group.controlChildSize[along] && spare > 0 && flexTotal > 0) {
    for (size_t i = 0; i < sizes.size(); ++i) sizes[i][along] += spare * flexes[i] / flexTotal;
    spare = 0;
  } else if (group.controlChildSize[along] && spare < 0) {
    // Too little room: children give way towards their minimum sizes, in proportion.
    float t = total > minTotal ? std::clamp((room[along] - minTotal) / (total - minTotal), 0.0f, 1.0f) : 0;
    // Two children of 150 with minimum 50 in a room of 200, without gaps, get t = 0.5 and become
    // 100 each. With less room than the minimums need, t is 0 and the line overflows.
    for (size_t i = 0; i < sizes.size(); ++i) sizes[i][along] = mins[i] + (sizes[i][along] - mins[i]) * t;
    spare = 0;
  } else if (group.forceExpand[along] && spare > 0) {
    // Sizes are not controlled in this branch, so the slots grow instead: spare 60 over 3 children
    // adds 20 to each slot, and alignment 0.5 puts a child 10 further in.
    slotExtra = spare / static_cast<float>(children.size());
    spare = 0;
  }
  float cursor = padStart[along] + std::max(spare, 0.0f) * group.childAlignment[along];
  for (size_t i = 0; i < children.size(); ++i) {
    glm::vec2 topLeft;
    topLeft[along] = cursor + slotExtra * group.childAlignment[along];
    // Not held at 0: a child of 140 in a room of 100 at alignment 0.5 starts 20 before the padding
    // and overflows evenly on both sides.
    topLeft[across] = padStart[across] + (room[across] - sizes[i][across]) * group.childAlignment[across];
    Place(*children[i], topLeft, sizes[i]);
    cursor += sizes[i][along] + slotExtra + group.spacing;
  }
}

}  // namespace engine::ui
