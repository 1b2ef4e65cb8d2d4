// Settings for a whole subtree of UI: its alpha, whether its controls accept touches, and whether
// touches see it at all. Groups nest: a subtree is interactable only if every group above it is.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"

namespace engine::ui {

class CanvasGroup : public Component {
 public:
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) {
    alpha_ = alpha;
    if (ActiveAndEnabled()) GetNode().SetGroupAlpha(alpha);
  }
  bool interactable = true;
  bool blocksRaycasts = true;

 protected:
  void OnEnable() override { GetNode().SetGroupAlpha(alpha_); }
  void OnDisable() override { GetNode().SetGroupAlpha(1); }

 private:
  float alpha_ = 1;
};

}  // namespace engine::ui
