/*
 * Keeps the node tree consistent as it changes: ownership, scene, activity, world matrices and
 * rectangle layout all pass from parent to child. World matrices are computed on demand and
 * cached, while activity and layout are pushed down at once by UpdateActivity and ApplyLayout.
 * Activity changes can run component handlers, so state is brought up to date before they start.
 * Destroying a node only deactivates and queues it; the scene frees it later.
 */
#include "engine/scene/node.hpp"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/log.hpp"
#include "engine/scene/scene.hpp"

namespace engine {

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
  // Children first, then components, each told once.
  children_.clear();
  for (auto& component : components_) component->RunDestroy();
  components_.clear();
  ForgetLookups();
}

Node& Node::AddChild(std::string name) { return AddChild(std::make_unique<Node>(std::move(name))); }

Node& Node::AddChild(std::unique_ptr<Node> child) {
  Node& ref = *child;
  child->parent_ = this;
  children_.push_back(std::move(child));
  // The order matters: UpdateActivity needs the scene to activate anything, and its handlers may
  // read positions, so the dirty flags and layout are settled first.
  ref.SetScene(scene_);
  ref.MarkDirty();
  ref.ApplyLayout();
  ref.UpdateActivity(activeInHierarchy_);
  return ref;
}

// Needs a parent. The caller becomes the owner; the scene pointer and activity keep their old
// values until AddChild sets them again.
std::unique_ptr<Node> Node::Detach() {
  auto& siblings = parent_->children_;
  auto it = std::ranges::find_if(siblings, [this](const auto& c) { return c.get() == this; });
  std::unique_ptr<Node> self = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  return self;
}

bool Node::IsSelfOrAncestorOf(const Node& node) const {
  for (const Node* n = &node; n; n = n->parent_) {
    if (n == this) return true;
  }
  return false;
}

void Node::SetParent(Node& parent, bool keepWorld) {
  if (&parent == parent_) return;
  // A node without a parent is owned by no one here (the root, or one not yet added), so there is
  // nothing to hand over.
  if (!parent_) return log::Error("Scene", "cannot reparent {}: it has no parent", Path());
  if (IsSelfOrAncestorOf(parent)) {
    return log::Error("Scene", "cannot put {} under itself or its descendant {}", Path(), parent.Path());
  }
  // Read before the move, while the old parent chain still defines them.
  glm::vec3 position = WorldPosition();
  glm::quat rotation = WorldRotation();
  glm::vec3 scale = LossyScale();
  // Between two active parents the node's activity does not change, so no enable or disable
  // handlers run.
  Node& ref = parent.AddChild(Detach());
  if (keepWorld) {
    ref.SetWorldPosition(position);
    ref.SetWorldRotation(rotation);
    glm::vec3 parentScale = parent.LossyScale();
    // Divides the parent's scale out: world scale 2 under a parent of -4 gives -0.5. The lower
    // limit avoids dividing by zero, and a parent scale of 0 yields a local scale of 0.
    ref.SetLocalScale(scale / glm::max(glm::abs(parentScale), glm::vec3(1e-12f)) * glm::sign(parentScale));
  }
}

size_t Node::SiblingIndex() const {
  if (!parent_) return 0;
  auto& siblings = parent_->children_;
  return static_cast<size_t>(std::ranges::find_if(siblings, [this](const auto& c) { return c.get() == this; }) -
                             siblings.begin());
}

void Node::SetSiblingIndex(size_t index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  size_t from = SiblingIndex();
  // The index is the final place, counted after removal: moving A in [A, B, C] to 1 gives [B, A,
  // C]. Larger values mean the last place.
  index = std::min(index, siblings.size() - 1);
  auto self = std::move(siblings[from]);
  siblings.erase(siblings.begin() + static_cast<long>(from));
  siblings.insert(siblings.begin() + static_cast<long>(index), std::move(self));
}

void Node::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(parent_->children_.size() - 1);
}

void Node::Destroy() {
  if (destroyed_) return;
  // Components are disabled right away, though the node stays in the tree until the end of the
  // frame. Afterwards destroyed_ keeps UpdateActivity from activating it again.
  SetActive(false);
  destroyed_ = true;
  if (scene_) scene_->QueueDestroy(*this);
}

std::string Node::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // A node without a parent counts its scene as an active parent.
  UpdateActivity(parent_ ? parent_->activeInHierarchy_ : (scene_ != nullptr));
}

void Node::UpdateActivity(bool parentActive) {
  bool now = parentActive && activeSelf_ && scene_ != nullptr && !destroyed_;
  // Children depend on this node's state, so if it is unchanged the walk can stop here.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // Components by index: a handler may add components or children.
  if (now) {
    // Two passes, so that all enabled components have been through RunAwake before the first
    // RunEnable.
    for (size_t i = 0; i < components_.size(); ++i) {
      if (components_[i]->enabled_) components_[i]->RunAwake();
    }
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->RunEnable();
  } else {
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->RunDisable();
  }
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->UpdateActivity(now);
}

void Node::Attach(std::unique_ptr<Component> component) {
  Component& ref = *component;
  ref.node_ = this;
  components_.push_back(std::move(component));
  // Must precede the handlers: a cached null from an earlier Get would otherwise hide the new
  // component from them.
  ForgetLookups();
  if (activeInHierarchy_ && ref.enabled_) {
    ref.RunAwake();
    ref.RunEnable();
  }
}

void Node::SetScene(Scene* scene) {
  scene_ = scene;
  for (auto& child : children_) child->SetScene(scene);
}

// Frees nothing itself, so the subtree's nodes still exist while the handlers run.
void Node::RunDestroy() {
  for (auto& child : children_) child->RunDestroy();
  for (auto& component : components_) component->RunDestroy();
}

// Transform.

void Node::MarkDirty() {
  // A dirty node's descendants are already dirty, because WorldMatrix cleans a node only after its
  // ancestors. New children are marked when added, which keeps this true.
  if (worldDirty_) return;
  worldDirty_ = true;
  for (auto& child : children_) child->MarkDirty();
}

void Node::SetLocalPosition(glm::vec3 position) {
  position_ = position;
  // Stores the matching offset from the anchors; otherwise the next ApplyLayout would put the old
  // position back.
  if (rect_) rect_->anchoredPosition = glm::vec2(position) - AnchorBase();
  MarkDirty();
}

// The point in the parent's space that anchoredPosition is measured from; rect_ must be set. In a
// parent 200 wide with its pivot in the middle, both anchors at 0 give x = -100, and anchors 0 and
// 1 with pivot 0.5 give x = 0.
glm::vec2 Node::AnchorBase() const {
  Rect parentRect = (parent_ && parent_->rect_) ? parent_->LocalRect() : Rect{};
  return parentRect.min + parentRect.size * glm::mix(rect_->anchorMin, rect_->anchorMax, rect_->pivot);
}

void Node::SetLocalRotation(glm::quat rotation) {
  rotation_ = rotation;
  MarkDirty();
}

glm::vec3 Node::LocalEuler() const { return EulerFromQuat(rotation_); }
void Node::SetLocalEuler(glm::vec3 degrees) { SetLocalRotation(QuatFromEuler(degrees)); }

void Node::SetLocalScale(glm::vec3 scale) {
  scale_ = scale;
  MarkDirty();
}

const glm::mat4& Node::WorldMatrix() const {
  if (worldDirty_) {
    glm::mat4 local =
        glm::translate(glm::mat4(1), position_) * glm::mat4_cast(rotation_) * glm::scale(glm::mat4(1), scale_);
    world_ = parent_ ? parent_->WorldMatrix() * local : local;
    worldDirty_ = false;
  }
  return world_;
}

glm::vec3 Node::WorldPosition() const { return glm::vec3(WorldMatrix()[3]); }

void Node::SetWorldPosition(glm::vec3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

// Composed from the rotations alone, so scale in the matrices cannot distort it.
glm::quat Node::WorldRotation() const { return parent_ ? parent_->WorldRotation() * rotation_ : rotation_; }

void Node::SetWorldRotation(glm::quat rotation) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->WorldRotation()) * rotation : rotation);
}

glm::vec3 Node::WorldEuler() const { return EulerFromQuat(WorldRotation()); }
void Node::SetWorldEuler(glm::vec3 degrees) { SetWorldRotation(QuatFromEuler(degrees)); }

// Multiplies axis by axis and ignores rotation, so it is only approximate for a rotated node under
// an unevenly scaled parent.
glm::vec3 Node::LossyScale() const { return parent_ ? parent_->LossyScale() * scale_ : scale_; }

glm::vec3 Node::TransformPoint(glm::vec3 local) const { return glm::vec3(WorldMatrix() * glm::vec4(local, 1)); }

glm::vec3 Node::InverseTransformPoint(glm::vec3 world) const {
  return glm::vec3(glm::inverse(WorldMatrix()) * glm::vec4(world, 1));
}

// Rectangle layout.

const RectLayout& Node::Layout() {
  if (!rect_) {
    // The default layout replaces the node's x and y with the parent's anchor point; z stays.
    rect_.emplace();
    ApplyLayout();
  }
  return *rect_;
}

void Node::SetLayout(const RectLayout& layout) {
  rect_ = layout;
  ApplyLayout();
}

void Node::SetAnchors(glm::vec2 min, glm::vec2 max) {
  // Called for its effect: rect_ must exist before it is written.
  Layout();
  rect_->anchorMin = min;
  rect_->anchorMax = max;
  ApplyLayout();
}

void Node::SetPivot(glm::vec2 pivot) {
  Layout();
  rect_->pivot = pivot;
  ApplyLayout();
}

void Node::SetAnchoredPosition(glm::vec2 position) {
  Layout();
  rect_->anchoredPosition = position;
  ApplyLayout();
}

void Node::SetSizeDelta(glm::vec2 size) {
  Layout();
  rect_->sizeDelta = size;
  ApplyLayout();
}

void Node::SetSize(glm::vec2 size) {
  Layout();
  glm::vec2 parentSize = parent_ ? parent_->LocalRect().size : glm::vec2(0);
  // With a parent 200 wide and anchors 0 and 1, a width of 150 stores -50, which LocalRect adds
  // back to 200. With equal anchors the size is stored as it is.
  rect_->sizeDelta = size - parentSize * (rect_->anchorMax - rect_->anchorMin);
  ApplyLayout();
}

void Node::Stretch(glm::vec4 insets) {
  Layout();
  rect_->anchorMin = {0, 0};
  rect_->anchorMax = {1, 1};
  rect_->pivot = {0.5f, 0.5f};
  // Insets of 10 left and 30 right in a parent 200 wide give a delta of -40 and an offset of -10:
  // a width of 160 whose centre sits 10 left of the middle.
  rect_->sizeDelta = {-(insets.x + insets.z), -(insets.y + insets.w)};
  rect_->anchoredPosition = {(insets.x - insets.z) * 0.5f, (insets.y - insets.w) * 0.5f};
  ApplyLayout();
}

Rect Node::LocalRect() const {
  if (!rect_) return {};
  glm::vec2 parentSize = (parent_ && parent_->rect_) ? parent_->LocalRect().size : glm::vec2(0);
  glm::vec2 size = parentSize * (rect_->anchorMax - rect_->anchorMin) + rect_->sizeDelta;
  return {-rect_->pivot * size, size};
}

void Node::ApplyLayout() {
  if (rect_) {
    glm::vec2 xy = AnchorBase() + rect_->anchoredPosition;
    position_.x = xy.x;
    position_.y = xy.y;
    MarkDirty();
  }
  // Children are visited even when this node is no rectangle. Sizes are not stored, since
  // LocalRect derives them on each call.
  for (auto& child : children_) child->ApplyLayout();
}

}  // namespace engine
