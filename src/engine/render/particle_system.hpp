// Bursts of small pictures simulated on the processor: sparks, confetti, dust. Particles live in the
// node's own space, fly, fall, and change size and colour over their life; all of them draw as one
// batch. Play draws one seed from the game's random source, so a seed replays the same bursts.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/random.hpp"
#include "engine/render/graphic.hpp"

namespace engine {

struct ParticleSettings {
  SpriteFrame sprite;
  int burst = 30;                  // particles per Play
  glm::vec2 lifetime{0.8f, 1.2f};  // seconds, least and most
  glm::vec2 speed{200, 400};       // units a second, least and most
  float direction = 90;            // degrees from +x, anticlockwise
  float spread = 360;              // degrees about the direction
  float gravity = -600;            // units a second², along y
  glm::vec2 size{24, 8};           // at birth and at death
  glm::vec2 spin{-360, 360};       // degrees a second, least and most
  Color startColor = Color::White();
  Color endColor = Color::White().WithAlpha(0);
  Blend blend = Blend::Premultiplied;
};

class ParticleSystem : public Graphic {
 public:
  ParticleSystem() = default;
  explicit ParticleSystem(const ParticleSettings& particleSettings) : settings(particleSettings) {}

  ParticleSettings settings;

  // Adds one burst.
  void Play(Random& random);
  // Removes every particle at once.
  void Stop() { particles_.clear(); }
  bool Playing() const { return !particles_.empty(); }
  size_t Count() const { return particles_.size(); }

  void Draw(DrawContext& context) override;

 protected:
  void Update(float deltaSeconds) override;

 private:
  struct Particle {
    glm::vec2 position{0};
    glm::vec2 velocity{0};
    float age = 0, lifetime = 1;
    float angle = 0, spin = 0;
  };

  std::vector<Particle> particles_;
  Random random_;
};

}  // namespace engine
