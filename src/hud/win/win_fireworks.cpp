/*
 * Schedules a rocket sound and three particle bursts from the moment the screen opens, and builds
 * the nodes they need. AddWinFireworks puts the animation and the behaviour on one node, with a
 * child for each burst. Activated then queues the calls on that node, and each call starts one
 * part of the animation.
 */
#include "hud/win/win_fireworks.hpp"

#include "engine/render/particle_system.hpp"
#include "engine/tween/tween.hpp"
#include "widgets/art.hpp"

namespace hud {
namespace {
// When each part of the show comes, in seconds after the screen opens.
constexpr float kRocket = 0.2f;
constexpr float kFirstBurst = 0.7f;
constexpr float kSecondBurst = 1.1f;
constexpr float kThirdBurst = 1.5f;

engine::ParticleSystem& Burst(engine::Node& content, const char* name, glm::vec2 at, engine::Color color) {
  auto& node = content.AddChild(name);
  node.SetLocalPosition({at, 0});
  engine::ParticleSettings settings;
  settings.sprite = art::board::spark;
  settings.burst = 44;
  settings.lifetime = {0.8f, 1.3f};
  settings.speed = {260, 560};
  settings.gravity = -380;
  settings.size = {34, 6};
  settings.startColor = color;
  // The end colour differs only in alpha, so sparks fade without changing hue.
  settings.endColor = color.WithAlpha(0);
  settings.blend = engine::Blend::Additive;
  return node.Add<engine::ParticleSystem>(settings);
}
}  // namespace

void WinFireworks::Activated() {
  UIBehaviour_Component::Activated();
  auto& tweens = engine::TweenSystem::Current();
  auto& node = GetNode();
  // Each delay counts from the activation, not from the call before it.
  tweens.Call(node, kRocket, [this] { animation_.PlayRocketSound(); });
  tweens.Call(node, kFirstBurst, [this] { animation_.PlayParticle1(); });
  tweens.Call(node, kSecondBurst, [this] { animation_.PlayParticle2(); });
  tweens.Call(node, kThirdBurst, [this] { animation_.PlayParticle3(); });
}

WinFireworks& AddWinFireworks(engine::Node& content, foundation::AudioController& audio,
                              const foundation::HapticController& haptics, engine::Random& random) {
  auto& show = content.AddChild("fireworks");
  // The animation keeps pointers to systems on this node's children, so the node and its bursts
  // must live and go together.
  auto& animation = show.Add<widgets::ParticlesAnimation>(widgets::ParticlesAnimation::Parts{
      .audioController = audio,
      .hapticController = haptics,
      .particle1 = &Burst(show, "burst_gold", {-320, -200}, engine::Color::Hex(0xffd75e)),
      .particle2 = &Burst(show, "burst_blue", {320, -160}, engine::Color::Hex(0x56c2ff)),
      .particle3 = &Burst(show, "burst_pink", {0, -20}, engine::Color::Hex(0xff7eb6)),
      .random = random});
  return show.Add<WinFireworks>(animation);
}

}  // namespace hud
