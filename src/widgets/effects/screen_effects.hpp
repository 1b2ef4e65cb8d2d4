// Effects that play as a screen opens or as an animation reaches a mark: the children of a panel
// popping in one after another, a standing row of dominoes with the last one tipping over, and the
// sounds, sparks and vibrations of fireworks.
#pragma once

#include <array>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/render/particle_system.hpp"
#include "foundation/sound/audio_controller.hpp"
#include "foundation/sound/haptics.hpp"
#include "foundation/ui/ui_behaviour.hpp"

namespace widgets {

// When its screen opens, each shown child of `content` grows from a tenth of its size, a little
// after the one before it.
class UI_ContentScaleEffect : public foundation::UIBehaviour_Component {
 public:
  static constexpr float kStartScale = 0.1f;
  static constexpr float kGrowSeconds = 0.2f;
  static constexpr float kStagger = 0.05f;

  explicit UI_ContentScaleEffect(engine::Node& content) : content_(content) {}

  void Activated() override;

 private:
  engine::Handle<engine::Node> content_;
};

// Stands the tiles in a row along z when its screen opens, the last one tipped over at the end.
class DominoesEffectComponent : public foundation::UIBehaviour_Component {
 public:
  explicit DominoesEffectComponent(std::vector<engine::Node*> tiles);

  void Activated() override;

 private:
  std::vector<engine::Handle<engine::Node>> tiles_;
};

// The marks of a fireworks animation: the rocket's whistle, then each burst with its sound and a
// vibration, heavy for the first and soft for the others.
class ParticlesAnimation : public engine::Component {
 public:
  struct Parts {
    foundation::AudioController& audioController;
    const foundation::HapticController& hapticController;
    engine::ParticleSystem* particle1 = nullptr;
    engine::ParticleSystem* particle2 = nullptr;
    engine::ParticleSystem* particle3 = nullptr;
    engine::Random& random;
  };

  explicit ParticlesAnimation(Parts parts)
      : parts_(parts), particles_{parts.particle1, parts.particle2, parts.particle3} {}

  void PlayRocketSound();
  void PlayParticle1();
  void PlayParticle2();
  void PlayParticle3();

 private:
  void Burst(const engine::Handle<engine::ParticleSystem>& particle);

  Parts parts_;
  std::array<engine::Handle<engine::ParticleSystem>, 3> particles_;
};

}  // namespace widgets
