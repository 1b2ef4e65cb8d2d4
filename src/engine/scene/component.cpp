/*
 * Drives a component through awake, enable, disable and destroy, with flags that keep repeated
 * calls from running a hook twice in a row. Destroy disables at once and queues the component with
 * its scene, if it has one; RunDestroy does the final teardown.
 */
#include "engine/scene/component.hpp"

#include "engine/scene/node.hpp"
#include "engine/scene/scene.hpp"

namespace engine {

Component::~Component() = default;

Scene* Component::GetScene() const { return node_ ? node_->GetScene() : nullptr; }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!node_ || !node_->ActiveInHierarchy()) return;
  if (enabled) {
    // Awake may not have run yet if the component was disabled until now, and it must come before
    // OnEnable.
    RunAwake();
    RunEnable();
  } else {
    RunDisable();
  }
}

void Component::Destroy() {
  if (destroyed_) return;
  RunDisable();
  destroyed_ = true;
  if (node_) node_->ForgetLookups();
  if (auto* scene = GetScene()) {
    scene->QueueDestroy(*this);
  }
}

void Component::RunAwake() {
  if (awoken_ || destroyed_) return;
  awoken_ = true;
  Awake();
}

void Component::RunEnable() {
  if (running_ || !enabled_ || destroyed_) return;
  running_ = true;
  OnEnable();
  if (!started_) {
    if (auto* scene = GetScene()) scene->QueueStart(*this);
  }
}

void Component::RunDisable() {
  if (!running_) return;
  running_ = false;
  OnDisable();
}

void Component::RunDestroy() {
  if (tornDown_) return;
  tornDown_ = true;
  RunDisable();
  destroyed_ = true;
  if (node_) node_->ForgetLookups();
  lifetime_.Cancel();
  // A component that never awoke gets no OnDestroy.
  if (awoken_) OnDestroy();
}

}  // namespace engine
