// The scene: the root of the node tree, the frame's component updates, and the end of the frame,
// when destroyed nodes and components are removed.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/node.hpp"

namespace engine {

class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Node& Root() { return *root_; }

  // Starts components that have not started, then updates every active one in tree order.
  void Update(float deltaSeconds);
  void LateUpdate(float deltaSeconds);
  // Removes what was destroyed during the frame.
  void EndFrame();

  size_t NodeCount() const;

 private:
  friend class Node;
  friend class Component;

  void QueueStart(Component& component) { toStart_.push_back(component); }
  void QueueDestroy(Node& node) { destroyedNodes_.push_back(node); }
  void QueueDestroy(Component& component) { destroyedComponents_.push_back(component); }

  std::unique_ptr<Node> root_;
  std::vector<Handle<Component>> toStart_;
  std::vector<Handle<Node>> destroyedNodes_;
  std::vector<Handle<Component>> destroyedComponents_;
};

}  // namespace engine
