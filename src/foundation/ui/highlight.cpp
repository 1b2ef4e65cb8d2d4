/*
 * Serves one highlight at a time: a request undoes the last one, builds a fader child at order_
 * and moves the chosen nodes to order_ + 1. The changes made to each node are kept in lifted_,
 * from which Clear restores them on the end event, on disable or before the next request. Nodes
 * are held through handles, so one destroyed meanwhile is skipped.
 */
#include "foundation/ui/highlight.hpp"

#include "engine/render/image.hpp"
#include "engine/tween/node_tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"

namespace foundation {

void TutorialHighlighter::OnEnable() {
  requests_ = event_.Subscribe([this](const HighlightData& data) { Highlight(data); });
  if (end_) ends_ = end_->Subscribe([this] { Clear(); });
}

void TutorialHighlighter::OnDisable() {
  requests_.Reset();
  ends_.Reset();
  Clear();
}

void TutorialHighlighter::Highlight(const HighlightData& data) {
  // Has to come before Lift, which would otherwise record order_ + 1 as the own order of a node
  // that is still lifted.
  Clear();
  MakeFader(data);
  for (const auto& object : data.objectsToHighlight) {
    if (object) Lift(*object, data.addGraphicRaycaster);
  }
}

void TutorialHighlighter::Clear() {
  for (auto& lifted : lifted_) {
    if (lifted.node) lifted.node->SetSortingOrder(lifted.order);
    if (lifted.touchGuard) lifted.touchGuard->Destroy();
  }
  lifted_.clear();
  if (fader_) fader_->Destroy();
  fader_ = nullptr;
}

void TutorialHighlighter::MakeFader(const HighlightData& data) {
  auto& fader = GetNode().AddChild("fader");
  fader.Stretch();
  fader.SetSortingOrder(order_);
  const float opacity = data.opacity.value_or(kDefaultOpacity);
  auto& image = fader.Add<engine::Image>(textures_.White(), engine::Color{0, 0, 0, 1});
  // Without addGraphicRaycasterFader the fader only darkens, and touches pass through it.
  image.raycastTarget = data.addGraphicRaycasterFader;
  if (data.addGraphicRaycasterFader) {
    auto& button = fader.Add<engine::ui::Button>();
    button.squash = false;
    button.colors.pressed = button.colors.normal;
    auto onClick = data.onFaderClicked;
    faderClick_ = button.clicked.Subscribe([onClick] {
      if (onClick) onClick();
    });
  }
  fader.SetGroupAlpha(data.instant ? opacity : 0);
  if (!data.instant) engine::tween::GroupAlpha(fader, opacity, kFadeSeconds);
  fader_ = &fader;
}

// Lifting sets a sorting order above the fader, which orders both drawing and touches.
void TutorialHighlighter::Lift(engine::Node& node, bool touchable) {
  Lifted lifted{&node, node.SortingOrder(), {}};
  node.SetSortingOrder(order_ + 1);
  // A node that already has a CanvasGroup keeps it unchanged, so that group still decides whether
  // it takes touches.
  if (!touchable && !node.Get<engine::ui::CanvasGroup>()) {
    auto& guard = node.Add<engine::ui::CanvasGroup>();
    guard.blocksRaycasts = false;
    lifted.touchGuard = &guard;
  }
  lifted_.push_back(std::move(lifted));
}

}  // namespace foundation
