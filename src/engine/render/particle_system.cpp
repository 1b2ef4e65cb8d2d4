/*
 * Simulates bursts of particles on the processor: Play appends them, Update moves them and drops
 * the expired, and Draw turns the rest into one batch of world-space quads.
 */
#include "engine/render/particle_system.hpp"

#include <cmath>

namespace engine {

namespace {

// One batch holds at most this many quads, as a draw item's indices are 16 bits.
constexpr size_t kMaxParticles = 16384;

}  // namespace

void ParticleSystem::Play(Random& random) {
  // One value from the caller's generator seeds the private one, so the size of the burst does not
  // shift the caller's sequence.
  random_.Seed(random.Engine()());
  const ParticleSettings& s = settings;
  for (int i = 0; i < s.burst && particles_.size() < kMaxParticles; ++i) {
    // The spread is the full width of the fan: direction 90 with spread 60 gives angles from 60 to
    // 120.
    float angle = glm::radians(s.direction + random_.Range(-s.spread, s.spread) * 0.5f);
    float speed = random_.Range(s.speed.x, s.speed.y);
    Particle& p = particles_.emplace_back();
    p.velocity = glm::vec2(std::cos(angle), std::sin(angle)) * speed;
    // The floor keeps the lifetime above zero, as Draw divides the age by it.
    p.lifetime = std::max(random_.Range(s.lifetime.x, s.lifetime.y), 1e-3f);
    p.angle = random_.Range(0.0f, 360.0f);
    p.spin = random_.Range(s.spin.x, s.spin.y);
  }
}

void ParticleSystem::Update(float deltaSeconds) {
  for (Particle& p : particles_) {
    p.velocity.y += settings.gravity * deltaSeconds;
    p.position += p.velocity * deltaSeconds;
    p.angle += p.spin * deltaSeconds;
    p.age += deltaSeconds;
  }
  // Dropping particles right after they age keeps age below lifetime, so the blend factor in Draw
  // stays under 1.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Draw(DrawContext& context) {
  if (particles_.empty() || !settings.sprite.Valid()) return;
  const SpriteFrame& f = settings.sprite;
  auto page = static_cast<float>(f.page);
  glm::vec2 uvs[] = {f.uvMin, {f.uvMax.x, f.uvMin.y}, f.uvMax, {f.uvMin.x, f.uvMax.y}};
  glm::vec2 corners[] = {{-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}};
  std::vector<Vertex> vertices;
  vertices.reserve(particles_.size() * 4);
  for (const Particle& p : particles_) {
    float t = p.age / p.lifetime;
    Color color = Lerp(settings.startColor, settings.endColor, t);
    color.a *= context.alpha;
    uint32_t packed = PackColor(color);
    float size = glm::mix(settings.size.x, settings.size.y, t);
    float a = glm::radians(p.angle);
    // The values fill columns first, which makes this an anticlockwise turn about the particle's
    // centre.
    glm::mat2 turn{std::cos(a), std::sin(a), -std::sin(a), std::cos(a)};
    for (int k = 0; k < 4; ++k) {
      glm::vec2 local = p.position + turn * corners[k] * size;
      vertices.push_back({glm::vec3(context.world * glm::vec4(local, 0, 1)), uvs[k], page, packed});
    }
  }
  context.list.AddQuads(vertices, settings.blend);
}

}  // namespace engine
