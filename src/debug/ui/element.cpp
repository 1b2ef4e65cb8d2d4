/*
 * Turns a tree of element descriptions into scene nodes, depth first: an element makes its node,
 * builds its children under it, then applies styling. Styles gather on the way down, with the
 * nearest element's ahead of those from above.
 */
#include "debug/ui/element.hpp"

#include <stdexcept>

namespace debug::ui {

Styles With(const Styles& first, const Styles& second) {
  // Only the pointers are copied; both lists share the style objects.
  Styles both = first;
  both.styles.insert(both.styles.end(), second.styles.begin(), second.styles.end());
  return both;
}

Element::Element(ElementParts parts)
    : name_(std::move(parts.name)),
      children_(std::move(parts.children)),
      active_(parts.active),
      styles_(std::move(parts.styles)),
      anchorPosition_(Or(parts.vectors.anchorPosition, {0, 0})),
      anchorMin_(Or(parts.vectors.anchorMin, kAnchorMin)),
      anchorMax_(Or(parts.vectors.anchorMax, kAnchorMax)),
      pivot_(Or(parts.vectors.pivot, kPivot)),
      sizeDelta_(Or(parts.vectors.sizeDelta, {0, 0})) {
  // Null entries are dropped here, and refused in `AddChild`, because `InstantiateChildren` calls
  // each child unchecked.
  std::erase(children_, nullptr);
  // A plain pointer, valid only while the element lives.
  if (parts.ref) parts.ref->element = this;
}

void Element::Instantiate(engine::Node& parent, const Styles& inherited) {
  // The element's own styles first: look-ups take the first match, so they win over the inherited.
  const Styles merged = With(styles_, inherited);
  // The node must exist before the children, which attach to it, and styling comes last so that an
  // override can reach them.
  InstantiateComponent(parent, merged);
  InstantiateChildren(merged);
  ApplyStyling(merged);
  // Set before the callback, which therefore already sees `IsInstantiated` as true.
  instantiated_ = true;
  if (onInstantiated) onInstantiated(SceneObject());
}

void Element::AddChild(std::shared_ptr<Element> child) {
  if (child) children_.push_back(std::move(child));
}

engine::Node& Element::SceneObject() const {
  auto* node = node_.Get();
  if (!node) throw std::logic_error("Component not instantiated yet");
  return *node;
}

// Calling this again adds another node, and `node_` then refers to the newest one only.
void Element::InstantiateComponent(engine::Node& parent, const Styles& /*styles*/) {
  auto& node = parent.AddChild(name_);
  node.Layout();
  node.SetLocalScale(localScale_);
  node.SetAnchors(anchorMin_, anchorMax_);
  node.SetAnchoredPosition(anchorPosition_);
  node.SetPivot(pivot_);
  node.SetSizeDelta(sizeDelta_);
  node.SetActive(active_);
  node_ = engine::Handle<engine::Node>(node);
}

void Element::InstantiateChildren(const Styles& styles) {
  for (const auto& child : children_) child->Instantiate(SceneObject(), styles);
}

}  // namespace debug::ui
