// A component: behaviour attached to a node. Its lifecycle follows the node's: Awake once the node is
// first active, OnEnable and OnDisable as it becomes active and enabled or stops being so, Start
// before its first Update, OnDestroy when the node or the component goes.
#pragma once

#include "engine/core/handle.hpp"
#include "engine/task/cancellation.hpp"

namespace engine {

class Node;
class Scene;

class Component : public Trackable {
 public:
  Component() = default;
  ~Component() override;

  Node& GetNode() const { return *node_; }
  Scene* GetScene() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool ActiveAndEnabled() const;  // defined with Node, which it reads

  // Cancelled when the component is destroyed: waits of flows that belong to it bind to this.
  CancellationToken LifetimeToken() const { return lifetime_.Token(); }

  // Removes the component at the end of the frame.
  void Destroy();

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update(float /*deltaSeconds*/) {}
  virtual void LateUpdate(float /*deltaSeconds*/) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Node;
  friend class Scene;

  void RunAwake();
  void RunEnable();
  void RunDisable();
  void RunDestroy();

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool running_ = false;  // OnEnable has run without a matching OnDisable
  bool started_ = false;
  bool destroyed_ = false;  // asked to go; no longer found or updated
  bool tornDown_ = false;   // OnDestroy has run and the lifetime token is cancelled
  CancellationSource lifetime_;
};

}  // namespace engine
