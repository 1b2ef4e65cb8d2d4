/*
 * Drives the component lifecycle over the node tree in three steps: Update starts and updates,
 * LateUpdate follows, and EndFrame frees what was destroyed. Removal waits for EndFrame so that
 * the walks over the tree never meet freed nodes or components.
 */
#include "engine/scene/scene.hpp"

namespace engine {

Scene::Scene() : root_(std::make_unique<Node>("root")) {
  // UpdateActivity activates only nodes that have a scene, so this comes first.
  root_->scene_ = this;
  root_->UpdateActivity(true);
}

Scene::~Scene() {
  // Handlers run while the whole tree still exists, before any node is freed.
  root_->RunDestroy();
  root_.reset();
}

namespace {

template <typename F>
void Visit(Node& node, F&& f) {
  if (!node.ActiveInHierarchy()) return;
  // By index: handlers may add components and children while the frame runs.
  for (size_t i = 0; i < node.ComponentCount(); ++i) f(node.ComponentAt(i));
  for (size_t i = 0; i < node.ChildCount(); ++i) Visit(node.Child(i), f);
}

}  // namespace

void Scene::Update(float deltaSeconds) {
  while (!toStart_.empty()) {
    // Taking the batch out lets Start queue more components without disturbing the loop; those
    // start in this same Update.
    auto batch = std::move(toStart_);
    toStart_.clear();
    for (auto& handle : batch) {
      auto* component = handle.Get();
      if (component && !component->started_ && component->ActiveAndEnabled()) {
        component->started_ = true;
        component->Start();
      }
    }
  }
  Visit(*root_, [&](Component& c) {
    // A component added during the walk may be visited but has not started, so it waits.
    if (c.started_ && c.ActiveAndEnabled()) c.Update(deltaSeconds);
  });
}

void Scene::LateUpdate(float deltaSeconds) {
  Visit(*root_, [&](Component& c) {
    if (c.started_ && c.ActiveAndEnabled()) c.LateUpdate(deltaSeconds);
  });
}

void Scene::EndFrame() {
  // Destroy handlers may queue further removals, so this repeats until both lists are empty.
  while (!destroyedNodes_.empty() || !destroyedComponents_.empty()) {
    auto components = std::move(destroyedComponents_);
    destroyedComponents_.clear();
    for (auto& handle : components) {
      auto* component = handle.Get();
      if (!component) continue;
      component->RunDestroy();
      // Erasing frees the component, so its node is read first.
      Node* node = component->node_;
      std::erase_if(node->components_, [component](const auto& c) { return c.get() == component; });
      node->ForgetLookups();
    }
    auto nodes = std::move(destroyedNodes_);
    destroyedNodes_.clear();
    for (auto& handle : nodes) {
      auto* node = handle.Get();
      // The node may have gone with an ancestor; the root has no parent and stays.
      if (!node || !node->parent_) continue;
      node->RunDestroy();
      node->Detach();  // the returned owner deletes the subtree here
    }
  }
}

size_t Scene::NodeCount() const {
  size_t count = 0;
  auto countNodes = [&](const Node& node, auto& self) -> void {
    ++count;
    for (size_t i = 0; i < node.ChildCount(); ++i) self(node.Child(i), self);
  };
  countNodes(*root_, countNodes);
  return count;
}

}  // namespace engine
