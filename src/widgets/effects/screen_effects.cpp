/*
 * Holds effects that start when a screen part is activated, and the bursts of a fireworks
 * animation. The two Activated overrides run the base class first and then pose their nodes from
 * scratch, so a repeated activation begins from the same state. Each burst pairs particles and a
 * sound with a haptic impact, strong for the first and soft for the others.
 */
#include "widgets/effects/screen_effects.hpp"

#include "engine/tween/node_tweens.hpp"

namespace widgets {
namespace {

constexpr float kTileSpacing = 60;
constexpr glm::vec3 kStanding{-90, 0, 0};
constexpr glm::vec3 kFallenAt{0, -2.7f, 449};
constexpr glm::vec3 kFallen{-110, 0, 0};

}  // namespace

void UI_ContentScaleEffect::Activated() {
  UIBehaviour_Component::Activated();
  if (!content_) return;
  int shown = 0;
  for (size_t i = 0; i < content_->ChildCount(); ++i) {
    auto& child = content_->Child(i);
    if (!child.ActiveSelf()) continue;
    engine::TweenSystem::Current().Kill(child);
    child.SetLocalScale(kStartScale);
    // Only active children use up a delay: with the second of three hidden, the third starts after
    // one stagger, not two.
    engine::tween::ScaleLocal(child, 1.0f, kGrowSeconds).Delay(kStagger * static_cast<float>(shown++));
  }
}

DominoesEffectComponent::DominoesEffectComponent(std::vector<engine::Node*> tiles) {
  for (auto* tile : tiles) tiles_.emplace_back(tile);
}

void DominoesEffectComponent::Activated() {
  UIBehaviour_Component::Activated();
  if (tiles_.empty()) return;
  for (size_t i = 0; i + 1 < tiles_.size(); ++i) {
    // A tile that is gone leaves a gap; the others keep their spacing.
    if (!tiles_[i]) continue;
    tiles_[i]->SetLocalPosition({0, 0, kTileSpacing * static_cast<float>(i)});
    tiles_[i]->SetLocalEuler(kStanding);
  }
  // The last tile lies fallen at a fixed spot that does not depend on how many stand before it.
  if (auto& last = tiles_.back()) {
    last->SetLocalPosition(kFallenAt);
    last->SetLocalEuler(kFallen);
  }
}

void ParticlesAnimation::PlayRocketSound() { parts_.audioController.PlayFireworksRocket(); }

void ParticlesAnimation::PlayParticle1() {
  Burst(particles_[0]);
  parts_.hapticController.HeavyImpact();
}

void ParticlesAnimation::PlayParticle2() {
  Burst(particles_[1]);
  parts_.hapticController.SoftImpact();
}

void ParticlesAnimation::PlayParticle3() {
  Burst(particles_[2]);
  parts_.hapticController.SoftImpact();
}

void ParticlesAnimation::Burst(const engine::Handle<engine::ParticleSystem>& particle) {
  // The sound plays even when the particle system is gone.
  if (particle) particle->Play(parts_.random);
  parts_.audioController.PlayFireworks();
}

}  // namespace widgets
