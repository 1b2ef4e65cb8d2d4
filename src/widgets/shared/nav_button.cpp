/*
 * Fades a button through the CanvasGroup on its node and tints its pictures. Show and Hide switch
 * interaction at once and leave the alpha to a shared tween, so a button being hidden stops
 * responding before it has faded.
 */
#include "widgets/shared/nav_button.hpp"

#include "engine/scene/node.hpp"
#include "engine/tween/node_tweens.hpp"

namespace widgets {

NavButton::NavButton(std::vector<engine::Image*> mainImages, std::vector<engine::Image*> secondaryImages) {
  // Each pointer is dereferenced here, so the lists must not contain null.
  for (auto* image : mainImages) mainImages_.emplace_back(*image);
  for (auto* image : secondaryImages) secondaryImages_.emplace_back(*image);
}

void NavButton::SetColors(engine::Color main, engine::Color secondary) {
  for (auto& image : mainImages_) {
    if (auto* picture = image.Get()) picture->color = main;
  }
  if (secondaryImages_.empty()) return;
  if (auto* first = secondaryImages_[0].Get()) first->color = secondary;
  // The fainter shade applies only to a list of exactly two; with three or more, just the first is
  // coloured.
  if (secondaryImages_.size() != 2) return;
  if (auto* second = secondaryImages_[1].Get()) second->color = secondary.WithAlpha(kSecondShade);
}

void NavButton::Show() {
  auto& group = Group();
  group.interactable = true;
  group.SetAlpha(0);
  FadeTo(1);
}

void NavButton::Hide() {
  Group().interactable = false;
  FadeTo(0);
}

engine::ui::CanvasGroup& NavButton::Group() {
  if (!canvasGroup_) {
    auto* group = GetNode().Get<engine::ui::CanvasGroup>();
    canvasGroup_ = group ? *group : GetNode().Add<engine::ui::CanvasGroup>();
  }
  return *canvasGroup_;
}

void NavButton::FadeTo(float alpha) {
  // Ends the previous fade, so a Hide during a Show continues down from the alpha reached.
  engine::TweenSystem::Current().Kill(*this);
  engine::tween::Float(*this, Group().Alpha(), alpha, kFadeSeconds, [this](float value) {
    if (canvasGroup_) canvasGroup_->SetAlpha(value);
  });
}

}  // namespace widgets
