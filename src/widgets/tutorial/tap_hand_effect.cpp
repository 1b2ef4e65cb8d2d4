#include "widgets/tutorial/tap_hand_effect.hpp"

#include <algorithm>

#include "engine/task/frame_loop.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/node_tweens.hpp"

namespace widgets {
namespace {

constexpr float kPhase = UI_TapHandEffect::kCycleSeconds / 3;
// Long enough for whatever lifted the target to have taken its place.
constexpr auto kSortingDelay = std::chrono::milliseconds(150);

float Phase(float local, int index) {
  return engine::Evaluate(engine::kDefaultEase, std::clamp((local - kPhase * index) / kPhase, 0.0f, 1.0f));
}
float Mix(float from, float to, float t) { return from + (to - from) * t; }

// The quick tap: it arrives, fades out where it touched, then swells back for the next touch.
}  // namespace

UI_TapHandEffect::Pose UI_TapHandEffect::PlainPose(float local) {
  float arrive = Phase(local, 0);
  return {Mix(0, 1, arrive) * (1 - Phase(local, 1)),
          Mix(kLiftedScale, 1, arrive) + Mix(0, kLiftedScale - 1, Phase(local, 2)), Mix(kTilt, 0, arrive)};
}

// The press held for a moment, then let go back to where it came from.
UI_TapHandEffect::Pose UI_TapHandEffect::HeldPose(float local) {
  if (local < 0) return {0, kLiftedScale, kTilt};
  float press = Phase(local, 0);
  float release = Phase(local, 2);
  constexpr float held = kHeldAlpha;
  return {Mix(held, 1, press) + Mix(0, held - 1, release),
          Mix(kLiftedScale, 1, press) + Mix(0, kLiftedScale - 1, release),
          Mix(kTilt, 0, press) + Mix(0, kTilt, release)};
}

void UI_TapHandEffect::Awake() { Img(); }

engine::Image& UI_TapHandEffect::Img() {
  if (!img_) img_ = GetNode().Get<engine::Image>();
  return *img_;
}

void UI_TapHandEffect::SetAlpha(float alpha) { Img().color.a = alpha; }

void UI_TapHandEffect::ShowEffect(glm::vec3 position, std::function<void()> onCompleted, int loops, float startDelay,
                                  float endDelay) {
  GetNode().SetWorldPosition(position);
  StartCycle(PlainPose, std::move(onCompleted), loops, startDelay, endDelay);
}

void UI_TapHandEffect::ShowEffectAlternative(glm::vec3 position, std::function<void()> onCompleted, int loops,
                                             float startDelay, float endDelay) {
  if (glm::dot(position, position) >= 1e-10f) GetNode().SetWorldPosition(position);
  Img().color = engine::Color::White();
  StartCycle(HeldPose, std::move(onCompleted), loops, startDelay, endDelay);
}

// One tween runs the whole cycle, delays included, so that every loop starts from the same pose.
void UI_TapHandEffect::StartCycle(Pose (*pose)(float), std::function<void()> onCompleted, int loops, float startDelay,
                                  float endDelay) {
  auto apply = [this, pose, startDelay](float time) {
    Pose now = time < startDelay ? Pose{0, kLiftedScale, kTilt} : pose(time - startDelay);
    SetAlpha(now.alpha);
    GetNode().SetLocalScale(now.scale);
    GetNode().SetLocalEuler({0, 0, now.tilt});
  };
  apply(0);
  float total = startDelay + kCycleSeconds + endDelay;
  sequence_ = engine::tween::Float(*this, 0, total, total, apply).SetEase(engine::Ease::Linear).Loops(loops);
  if (onCompleted) sequence_.OnComplete(std::move(onCompleted));
}

void UI_TapHandEffect::Stop() { sequence_.Kill(); }

engine::Task<> UI_TapHandEffect::SetSortingOrder(engine::Handle<UI_TapHandEffect> hand, int sortingOrder) {
  co_await engine::Delay(kSortingDelay);
  if (hand) hand->GetNode().SetSortingOrder(sortingOrder);
}

}  // namespace widgets
