/*
 * Drives small motions in two ways. The click punch and the floating drift hand their movement to
 * tweens, while the bobbing, the swaying and the sprite loop advance their own clock in Update.
 * Bobbing and swaying both map that clock through SmoothCycle and write a single axis, leaving the
 * other two as they find them.
 */
#include "widgets/effects/motion_effects.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/math.hpp"
#include "engine/scene/node.hpp"
#include "engine/tween/node_tweens.hpp"

namespace widgets {
namespace {

constexpr float kVfxSeconds = 1;
constexpr float kVfxMaxDelay = 0.5f;
constexpr float kVfxTilt = 15;

int Index(EAxis axis) { return static_cast<int>(axis); }

}  // namespace

void ButtonOnClickPunchScale::OnButtonClick() {
  auto& node = GetNode();
  // Completes the tweens on the node first, so that a quick second click starts from the resting
  // scale and not from a half-shrunk one.
  engine::TweenSystem::Current().Kill(node, true);
  engine::tween::ScaleLocal(node, glm::vec3(targetScale), kHalfSeconds)
      .Loops(2, engine::LoopType::Yoyo)
      .SetEase(engine::Ease::InOutQuad);
}

// With a cycle of 2 s the result is 0.5 at 0 s, 1 at 0.5 s, 0.5 at 1 s and 0 at 1.5 s. `cycleTime`
// must not be 0, and the clamp absorbs rounding of the sine.
float SmoothCycle(float time, float cycleTime) {
  const float phase = std::fmod(time, cycleTime) / cycleTime;
  return std::clamp((std::sin(2 * std::numbers::pi_v<float> * phase) + 1) / 2, 0.0f, 1.0f);
}

void SmoothMoveEffect::OnEnable() {
  time_ = 0;
  Place(startPoint);
}

void SmoothMoveEffect::Update(float deltaSeconds) {
  if (!IsActive) return;
  // Kept within one cycle, so that a long session loses no precision.
  time_ = std::fmod(time_ + deltaSeconds, cycleTime);
  Place(startPoint + (stopPoint - startPoint) * SmoothCycle(time_, cycleTime));
}

void SmoothMoveEffect::Place(float value) {
  currentPosition_ = value;
  position_ = GetNode().LocalPosition();
  position_[Index(axis)] = value;
  GetNode().SetLocalPosition(position_);
}

void SmoothRotationEffect::Start() { startRotation_ = engine::EulerFromQuat(GetNode().LocalRotation())[Index(axis)]; }

void SmoothRotationEffect::Update(float deltaSeconds) {
  if (!IsActive) return;
  // Kept within one cycle, so that a long session loses no precision.
  time_ = std::fmod(time_ + deltaSeconds, cycleTime);
  // Starting at 30 with a delta of 10 the angle stays within 20 to 40. The cycle begins at 0.5,
  // which gives exactly 30, so the sway starts without a jump.
  currentRotation_ = startRotation_ - deltaAngle + 2 * deltaAngle * SmoothCycle(time_, cycleTime);
  glm::vec3 euler = GetNode().LocalEuler();
  euler[Index(axis)] = currentRotation_;
  GetNode().SetLocalEuler(euler);
}

void SmoothMoveVFX::Start() {
  auto& node = GetNode();
  engine::tween::MoveLocalY(node, 1, kVfxSeconds)
      .Loops(-1, engine::LoopType::Yoyo)
      .Delay(random_.Range(0.0f, kVfxMaxDelay));
  // The rotation target is a full set of angles, so the node's own heading is passed along to keep
  // it from turning.
  const float heading = node.LocalEuler().y;
  engine::tween::RotateLocal(node, {0, heading, kVfxTilt}, kVfxSeconds)
      .Loops(-1, engine::LoopType::Yoyo)
      .Delay(random_.Range(0.0f, kVfxMaxDelay));
}

void SpriteAnimation::Start() {
  spriteRenderer_ = GetNode().Get<engine::Image>();
  if (!sprites.empty()) index_ = static_cast<size_t>(random_.Range(0, static_cast<int>(sprites.size())));
}

void SpriteAnimation::Update(float deltaSeconds) {
  if (sprites.empty() || !spriteRenderer_) return;
  timer_ += deltaSeconds;
  if (timer_ <= 1 / speed) return;
  // Leftover time is dropped, so a long frame still advances by one sprite only.
  timer_ = 0;
  // `sprites` is public and may have become shorter since the index was set.
  index_ %= sprites.size();
  spriteRenderer_->sprite = sprites[index_];
  index_ = (index_ + 1) % sprites.size();
}

}  // namespace widgets
