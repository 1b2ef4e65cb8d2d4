/*
 * Lays circles out in a ring and fades them with one endless tween sequence, each circle a fixed
 * fraction of a cycle from its neighbour. The sequence is built once, by Start or by an earlier
 * Play, and the playing flag decides whether it begins paused. The handler shows and hides the
 * ring's overlay from events, which it hears only between activation and deactivation.
 */
#include "widgets/feature/loading_circles.hpp"

#include <cmath>
#include <numbers>

#include "art/sprites.hpp"
#include "engine/tween/node_tweens.hpp"

namespace widgets {

CirclesLoadingAnimation::CirclesLoadingAnimation(float duration, std::vector<engine::Image*> circles)
    : duration_(duration) {
  for (auto* circle : circles) circles_.emplace_back(circle);
}

void CirclesLoadingAnimation::Build() {
  // With no circles, or the first one gone, built_ stays false, so a later call can still build.
  if (built_ || circles_.empty() || !circles_.front()) return;
  built_ = true;
  const engine::Color colour = circles_.front()->color;
  const auto count = static_cast<float>(circles_.size());
  engine::Sequence sequence(*this);
  for (size_t i = 0; i < circles_.size(); ++i) {
    const float phase = static_cast<float>(i) / count;
    // With eight circles, circle 2 runs from 1.25 to 0.25: its alpha falls from 0.25 to 0, jumps
    // to 1 and falls back to 0.25, where the next loop picks it up without a step.
    auto tween = engine::tween::Float(*this, phase + 1, phase, duration_, [circle = circles_[i], colour](float value) {
                   if (circle) circle->color = colour.WithAlpha(AlphaOf(value));
                 }).SetEase(engine::Ease::Linear);
    sequence.Insert(0, tween);
  }
  sequence_ = sequence.Ref();
  sequence_.SetEase(engine::Ease::Linear).Loops(-1).Pause(!playing_);
}

void CirclesLoadingAnimation::Play() {
  // Set before Build, which would otherwise leave a sequence made here paused.
  playing_ = true;
  Build();
  sequence_.Pause(false);
}

void CirclesLoadingAnimation::Pause() {
  playing_ = false;
  sequence_.Pause(true);
}

bool CirclesLoadingAnimation::Playing() const { return playing_; }

CirclesLoadingAnimation& MakeLoadingCircles(engine::Node& parent, const Place& place, engine::Color color, int count,
                                            float duration) {
  auto& ring = Add(parent, "loading", place);
  // Half a circle is taken off so that the outer edges, not the centres, touch the place's shorter
  // side.
  const float radius = std::min(place.size.x, place.size.y) / 2 - art::ui::loading_circle.size.x / 2;
  std::vector<engine::Image*> circles;
  for (int i = 0; i < count; ++i) {
    // Clockwise from the top, so the fade runs round like a clock's hand.
    const float angle = std::numbers::pi_v<float> / 2 -
                        2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
    const glm::vec2 at{std::cos(angle) * radius, std::sin(angle) * radius};
    auto& circle =
        Picture(ring, "circle", art::ui::loading_circle, Place::Centre(at, art::ui::loading_circle.size), color);
    circle.raycastTarget = false;
    circles.push_back(&circle);
  }
  return ring.Add<CirclesLoadingAnimation>(duration, circles);
}

void CirclesLoadingHandler::Activated() {
  UIBehaviour_Component::Activated();
  subscriptions_ += events_.showLoading.Subscribe([this] { ShowLoading(); });
  subscriptions_ += events_.purchaseFailed.Subscribe([this] { HideLoading(); });
  subscriptions_ += events_.packDelivered.Subscribe([this](const std::string&) { HideLoading(); });
}

void CirclesLoadingHandler::Deactivated() {
  UIBehaviour_Component::Deactivated();
  subscriptions_.Clear();
}

void CirclesLoadingHandler::ShowLoading() {
  if (root_) root_->SetActive(true);
  if (circlesAnimation_) circlesAnimation_->Play();
}

// The circles run on while hidden, so a quick show again finds them mid-cycle.
void CirclesLoadingHandler::HideLoading() {
  if (root_) root_->SetActive(false);
}

}  // namespace widgets
