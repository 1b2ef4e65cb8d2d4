// A node of the scene tree. It owns its children and components and has a 3D transform; a node that
// is laid out as a rectangle (anchors, pivot, size, like every UI node) also has a RectLayout, which
// sets the x and y of its local position from its parent's rectangle.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/handle.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/math.hpp"

namespace engine {

class Scene;

struct Rect {
  glm::vec2 min{0};
  glm::vec2 size{0};
  glm::vec2 Max() const { return min + size; }
  glm::vec2 Center() const { return min + size * 0.5f; }
  bool Contains(glm::vec2 p) const {
    return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
  }
};

struct RectLayout {
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0};
  glm::vec2 sizeDelta{100};
};

// One address per component type, for the node's lookups.
template <typename T>
const void* LookupKey() {
  static const char key = 0;
  return &key;
}

class Node : public Trackable {
 public:
  explicit Node(std::string name = {});
  ~Node() override;

  // Tree.
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Node* Parent() const { return parent_; }
  Scene* GetScene() const { return scene_; }
  Node& AddChild(std::string name = {});
  Node& AddChild(std::unique_ptr<Node> child);
  // Moves the node under another parent, keeping its world transform unless told otherwise. Refuses,
  // with an error logged, a parent within the node's own subtree and a node that has no parent.
  void SetParent(Node& parent, bool keepWorld = true);
  size_t ChildCount() const { return children_.size(); }
  Node& Child(size_t index) const { return *children_[index]; }
  size_t SiblingIndex() const;
  void SetSiblingIndex(size_t index);
  void SetAsLastSibling();
  // Removes the node and its subtree at the end of the frame.
  void Destroy();
  bool Destroyed() const { return destroyed_; }
  // The path of names from the root, for logs.
  std::string Path() const;

  // Activity.
  void SetActive(bool active);
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }

  // Components.
  template <typename T, typename... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  // Every frame asks most nodes for components they do not have, so each answer is kept until the
  // node's components change.
  template <typename T>
  T* Get() const {
    const void* key = LookupKey<T>();
    for (const auto& [k, found] : lookups_) {
      if (k == key) return static_cast<T*>(found);
    }
    T* found = nullptr;
    for (const auto& c : components_) {
      if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->destroyed_) {
        found = typed;
        break;
      }
    }
    lookups_.emplace_back(key, found);
    return found;
  }
  // The nearest component of the type on this node or above it.
  template <typename T>
  T* GetInParents() const {
    for (const Node* n = this; n; n = n->parent_) {
      if (auto* found = n->Get<T>()) return found;
    }
    return nullptr;
  }
  template <typename T>
  void GetInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
      if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->destroyed_) out.push_back(typed);
    }
    for (const auto& child : children_) child->GetInChildren(out, includeInactive);
  }
  size_t ComponentCount() const { return components_.size(); }
  void ForgetLookups() const { lookups_.clear(); }
  Component& ComponentAt(size_t i) const { return *components_[i]; }

  // Local transform.
  glm::vec3 LocalPosition() const { return position_; }
  void SetLocalPosition(glm::vec3 position);
  glm::quat LocalRotation() const { return rotation_; }
  void SetLocalRotation(glm::quat rotation);
  glm::vec3 LocalEuler() const;
  void SetLocalEuler(glm::vec3 degrees);
  glm::vec3 LocalScale() const { return scale_; }
  void SetLocalScale(glm::vec3 scale);
  void SetLocalScale(float uniform) { SetLocalScale(glm::vec3(uniform)); }

  // World transform.
  const glm::mat4& WorldMatrix() const;
  glm::vec3 WorldPosition() const;
  void SetWorldPosition(glm::vec3 position);
  glm::quat WorldRotation() const;
  void SetWorldRotation(glm::quat rotation);
  glm::vec3 WorldEuler() const;
  void SetWorldEuler(glm::vec3 degrees);
  glm::vec3 LossyScale() const;
  glm::vec3 TransformPoint(glm::vec3 local) const;
  glm::vec3 InverseTransformPoint(glm::vec3 world) const;

  // Rectangle layout.
  bool IsRect() const { return rect_.has_value(); }
  // Makes the node a rectangle (once) and returns its layout values.
  const RectLayout& Layout();
  void SetLayout(const RectLayout& layout);
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  void SetPivot(glm::vec2 pivot);
  void SetAnchoredPosition(glm::vec2 position);
  glm::vec2 AnchoredPosition() { return Layout().anchoredPosition; }
  void SetSizeDelta(glm::vec2 size);
  glm::vec2 SizeDelta() { return Layout().sizeDelta; }
  // Sets the size along the anchors' frame, as the layout groups do.
  void SetSize(glm::vec2 size);
  // Stretches over the whole parent, with insets (left, bottom, right, top) if given.
  void Stretch(glm::vec4 insets = glm::vec4(0));
  // The rectangle in the node's own space, its pivot at the origin.
  Rect LocalRect() const;
  glm::vec2 Size() const { return LocalRect().size; }
  // Called by the layout when a parent's rectangle changed; a node without a rectangle ignores it.
  void ApplyLayout();

  // Draw order: a node with a sorting order draws with it, and so does its subtree unless a node
  // below overrides it again.
  void SetSortingOrder(std::optional<int> order) { sortingOrder_ = order; }
  std::optional<int> SortingOrder() const { return sortingOrder_; }

  // Alpha that multiplies into everything drawn in the subtree (a canvas group's alpha).
  float GroupAlpha() const { return groupAlpha_; }
  void SetGroupAlpha(float alpha) { groupAlpha_ = alpha; }

 private:
  friend class Scene;
  friend class Component;

  void Attach(std::unique_ptr<Component> component);
  void SetScene(Scene* scene);
  void UpdateActivity(bool parentActive);
  void MarkDirty();
  glm::vec2 AnchorBase() const;
  void RunDestroy();
  std::unique_ptr<Node> Detach();
  bool IsSelfOrAncestorOf(const Node& node) const;

  std::string name_;
  Node* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  mutable std::vector<std::pair<const void*, void*>> lookups_;

  glm::vec3 position_{0};
  glm::quat rotation_{1, 0, 0, 0};
  glm::vec3 scale_{1};
  mutable glm::mat4 world_{1};
  mutable bool worldDirty_ = true;
  std::optional<RectLayout> rect_;

  std::optional<int> sortingOrder_;
  float groupAlpha_ = 1;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyed_ = false;
};

inline bool Component::ActiveAndEnabled() const {
  return enabled_ && !destroyed_ && node_ && node_->ActiveInHierarchy();
}

}  // namespace engine
