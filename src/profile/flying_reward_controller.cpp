/*
 * Flies reward pictures across the canvas as child nodes of a given parent. Show turns an amount
 * into a number of copies, and the ShowReward coroutine makes them one after another, hands them
 * to LaunchCopy's tweens and runs the callback after a last wait. ShowPack does the same for a
 * heap of coins, without a callback. The waits end early through a token tied to the parent, while
 * the tweens reach their nodes through handles. The coroutines use the controller's members after
 * their waits, so it has to outlive the flights.
 */
#include "profile/flying_reward_controller.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/particle_system.hpp"
#include "engine/scene/component.hpp"
#include "engine/task/frame_loop.hpp"
#include "engine/tween/node_tweens.hpp"

namespace profile {
namespace {
// An icon's size in canvas units at its full scale.
constexpr float kIconSize = 130;
// The flights' scales are told on a scale where 250 is an icon's full size.
constexpr float Scale(float s) { return s / 250.0f; }
// How far, in world units, the later copies scatter about the start.
constexpr float kScatter = 0.5f;
// Copies come forward of whatever they fly over.
constexpr float kLift = 1.5f;
constexpr auto kBeforeSound = std::chrono::milliseconds(200);
constexpr auto kBetweenCopies = std::chrono::milliseconds(100);
// Counted from the last copy's launch, the callback comes after 100 + 1150 ms; the copy itself
// spends the first 1000 ms of that spinning in place.
constexpr auto kAfterLastCopy = std::chrono::milliseconds(1150);
constexpr auto kPackHold = std::chrono::milliseconds(1000);
// The copy waits this long, spinning, before it sets off.
constexpr float kLaunchDelay = 1.0f;

// Ends the flights made under its node when the node goes.
class FlightHost : public engine::Component {};

// Flights under one parent share a single host, added by the first of them.
engine::CancellationToken HostToken(engine::Node& parent) {
  auto* host = parent.Get<FlightHost>();
  if (!host) host = &parent.Add<FlightHost>();
  return host->LifetimeToken();
}

engine::TweenRef Spin(engine::Node& node, float seconds) {
  engine::Handle<engine::Node> handle(node);
  // The tween holds a handle and looks the node up at each step, as the node may be destroyed
  // before the turn ends.
  return engine::tween::Float(node, 0, 360, seconds, [handle](float degrees) {
    if (auto* n = handle.Get()) n->SetLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)));
  });
}

engine::TweenRef FadeIn(engine::Image& image, float seconds) {
  engine::Handle<engine::Image> handle(image);
  return engine::tween::Float(image.GetNode(), 0, 1, seconds, [handle](float alpha) {
    if (auto* i = handle.Get()) i->color = i->color.WithAlpha(alpha);
  });
}

// Gives Show a task to return when there is nothing to fly, so that callers can await it either
// way.
engine::Task<> Nothing() { co_return; }

// The icon and its burst are siblings, so neither takes the other along, and either may be gone
// already.
void DestroyBoth(engine::Handle<engine::Node> a, engine::Handle<engine::Node> b) {
  if (auto* n = a.Get()) n->Destroy();
  if (auto* n = b.Get()) n->Destroy();
}
}  // namespace

// 99 gives 1 copy, 250 gives 2 and 1000 gives 4. A negative amount also gives 1, since Show turns
// away only 0.
int FlyingRewardController::Copies(int amount) { return std::clamp(amount / 100, 1, 4); }

engine::Task<> FlyingRewardController::Show(RewardFlight kind, int amount, glm::vec3 start, glm::vec3 target,
                                            engine::Node& parent, std::function<void()> callback) {
  if (amount == 0) return Nothing();
  return ShowReward(kind, start, target, engine::Handle<engine::Node>(parent), Copies(amount), std::move(callback));
}

// The parent comes as a handle because a reference held across the waits could dangle.
engine::Task<> FlyingRewardController::ShowReward(RewardFlight kind, glm::vec3 start, glm::vec3 target,
                                                  engine::Handle<engine::Node> parent, int copies,
                                                  std::function<void()> callback) {
  if (!parent) co_return;
  const auto token = HostToken(*parent.Get());
  // The tweens move x and y only, so the depth has to match the target's from the start.
  start.z = target.z;
  try {
    for (int i = 0; i < copies; ++i) {
      glm::vec3 at = start;
      // The first copy appears exactly at the start; only the later ones scatter.
      if (i > 0) {
        at.x += random_.Range(-kScatter, kScatter);
        at.y += random_.Range(-kScatter, kScatter);
      }
      at.z -= kLift;
      auto& burst = MakeBurst(*parent.Get(), at, 1);
      // The look must hold a picture for this kind, as the icons are null until they are set.
      auto& icon = MakeIcon(*parent.Get(), *look_.icons[static_cast<size_t>(kind)], at);
      engine::Handle<engine::Node> copy(icon), spark(burst);
      // The next round uses the parent without another check: if it goes during a wait, the token
      // cancels the wait and the loop is left.
      co_await engine::Delay(kBeforeSound, token);
      audio_.PlayRewardEffect();
      // The copy alone may have been destroyed during the wait; the sound and the remaining copies
      // carry on without it.
      if (copy) LaunchCopy(*copy.Get(), spark, target);
      co_await engine::Delay(kBetweenCopies, token);
    }
    co_await engine::Delay(kAfterLastCopy, token);
  } catch (const engine::OperationCancelled&) {
    // Leaves without the callback, so a caller must not count on it for anything that has to
    // happen.
    co_return;
  }
  if (callback) callback();
}

engine::Node& FlyingRewardController::MakeIcon(engine::Node& parent, const engine::SpriteFrame& sprite, glm::vec3 at) {
  auto& copy = parent.AddChild("flying_reward");
  copy.SetSizeDelta(glm::vec2(kIconSize));
  copy.SetWorldPosition(at);
  // Starts at 0.4 of the full width and with no height; LaunchCopy's first tween opens it to full
  // size. The picture sits on a child node, so its fade is separate from the motion.
  copy.SetLocalScale({Scale(100), 0, Scale(100)});
  auto& icon = copy.AddChild("icon");
  icon.SetSizeDelta(glm::vec2(kIconSize));
  auto& image = icon.Add<engine::Image>(sprite, engine::Color::White().WithAlpha(0));
  FadeIn(image, 0.3f);
  return copy;
}

// `size` stretches the particles' speed and starting size together; the pack's burst uses 1.5.
engine::Node& FlyingRewardController::MakeBurst(engine::Node& parent, glm::vec3 at, float size) {
  auto& node = parent.AddChild("reward_burst");
  node.SetWorldPosition(at);
  engine::ParticleSettings settings;
  if (look_.spark) settings.sprite = *look_.spark;
  settings.burst = 16;
  settings.lifetime = {0.4f, 0.7f};
  settings.speed = {250 * size, 520 * size};
  settings.gravity = 0;
  settings.size = {40 * size, 6};
  settings.startColor = engine::Color::Hex(0xffee8c);
  settings.blend = engine::Blend::Additive;
  node.Add<engine::ParticleSystem>(settings).Play(random_);
  return node;
}

void FlyingRewardController::LaunchCopy(engine::Node& copy, engine::Handle<engine::Node> burst, glm::vec3 target) {
  namespace tw = engine::tween;
  const float time = look_.time;
  tw::ScaleLocal(copy, Scale(250), 0.3f).SetEase(engine::Ease::InOutCirc);
  Spin(copy, 1.1f);
  // Separate tweens for x and y, each with its own ease, bend the path into a curve.
  tw::MoveWorldX(copy, target.x, time).Delay(kLaunchDelay).SetEase(look_.pathX);
  tw::MoveWorldY(copy, target.y, time).Delay(kLaunchDelay).SetEase(look_.pathY);
  engine::Handle<engine::Node> self(copy);
  // Two loops of half the flight's time grow the copy to 1.4 and bring it back just as it lands.
  // At the default time that is 1.0 + 0.8 = 1.8 s after the launch; the shrinking takes 0.5 s
  // more, and then both nodes go.
  tw::ScaleLocal(copy, Scale(350), time / 2)
      .Delay(kLaunchDelay)
      .Loops(2, engine::LoopType::Yoyo)
      .OnComplete([self, burst] {
        if (auto* c = self.Get()) tw::ScaleLocal(*c, 0, 0.5f).OnComplete([self, burst] { DestroyBoth(self, burst); });
      });
  tw::RotateLocal(copy, glm::vec3(0), time / 2).Delay(kLaunchDelay);
}

// The amount is not used: the heap has five coins whatever it is.
engine::Task<> FlyingRewardController::ShowRewardPack(int, glm::vec3 start, glm::vec3 target, engine::Node& parent) {
  return ShowPack(start, target, engine::Handle<engine::Node>(parent));
}

engine::Task<> FlyingRewardController::ShowPack(glm::vec3 start, glm::vec3 target,
                                                engine::Handle<engine::Node> parent) {
  namespace tw = engine::tween;
  if (!parent) co_return;
  const auto token = HostToken(*parent.Get());
  start.z = target.z;
  MakeBurst(*parent.Get(), start, 1.5f);
  auto& pack = parent.Get()->AddChild("reward_pack");
  pack.SetWorldPosition(start);
  // Starts narrow and tall, 0.4 by 2, and settles to an even 1.2 while the pack is held.
  pack.SetLocalScale({Scale(100), Scale(500), Scale(100)});
  // A heap of coins, each of which flies on its own.
  constexpr std::array<glm::vec2, 5> kHeap{{{-70, -20}, {70, -20}, {0, -40}, {-35, 40}, {35, 40}}};
  for (size_t i = 0; i < kHeap.size(); ++i) {
    auto& coin = pack.AddChild("coin");
    coin.SetSizeDelta(glm::vec2(kIconSize));
    coin.SetLocalPosition({kHeap[i], 0});
    coin.Add<engine::Image>(*look_.icons[static_cast<size_t>(RewardFlight::Coin)]);
  }
  tw::ScaleLocal(pack, Scale(300), 0.5f).SetEase(engine::Ease::InOutCirc);
  engine::Handle<engine::Node> packHandle(pack);
  try {
    co_await engine::Delay(kPackHold, token);
  } catch (const engine::OperationCancelled&) {
    co_return;
  }
  // The token watches the parent only, so the pack itself is checked before its coins are touched.
  if (!packHandle) co_return;
  const float time = look_.time;
  for (size_t i = pack.ChildCount(); i-- > 0;) {
    auto& coin = pack.Child(i);
    // The delay follows the coin's index, not the loop's order: coin 0 leaves at once and coin 4
    // after 0.6 s. The task finishes once these tweens are set, before the coins land.
    const float delay = static_cast<float>(i) * 0.15f;
    tw::MoveWorldX(coin, target.x, time).Delay(delay).SetEase(look_.pathX);
    tw::MoveWorldY(coin, target.y, time).Delay(delay).SetEase(look_.pathY);
    engine::Handle<engine::Node> self(coin);
    tw::ScaleLocal(coin, 1.3f, time / 2).Delay(delay).Loops(2, engine::LoopType::Yoyo).OnComplete([self] {
      if (auto* c = self.Get()) tw::ScaleLocal(*c, 0, 0.5f);
    });
    tw::RotateLocal(coin, glm::vec3(0), time / 2).Delay(delay);
  }
}

void FlyingRewardController::ShowDominoesEffect(glm::vec3 start, glm::vec3 target, engine::Node& parent) {
  namespace tw = engine::tween;
  auto& glow = parent.AddChild("show_dominoes_effect");
  glow.SetWorldPosition(start);
  glow.SetSizeDelta(glm::vec2(kIconSize * 1.6f));
  if (look_.showDominoesEffect) glow.Add<engine::Image>(*look_.showDominoesEffect);
  tw::MoveWorldX(glow, target.x, look_.time).SetEase(look_.pathX);
  engine::Handle<engine::Node> self(glow);
  // Both moves last equally long, so the end of the vertical one can remove the glow.
  tw::MoveWorldY(glow, target.y, look_.time).SetEase(look_.pathY).OnComplete([self] {
    if (auto* g = self.Get()) g->Destroy();
  });
}

}  // namespace profile
