/*
 * Runs the repeating sweep and pop effects as chains of delayed calls, where each stage books the
 * next and stores it in routine_. OnEnable starts a chain if the effect is active and none is
 * pending. Sweep and Pop start the tweens, then check isActive when their time is up to decide
 * whether to book another round.
 */
#include "widgets/effects/interval_effects.hpp"

#include "engine/scene/node.hpp"
#include "engine/tween/node_tweens.hpp"

namespace widgets {
namespace {

// Routines end when the node is hidden, so that showing it again starts afresh.
engine::RoutineHandle NodeRoutine(engine::Component& owner, double seconds, std::function<void()> call) {
  return engine::Routines::Current().After(owner, seconds, std::move(call), {.boundTo = &owner.GetNode()});
}

}  // namespace

engine::RoutineHandle ButtonBlink::After(double seconds, std::function<void()> call) {
  return NodeRoutine(*this, seconds, std::move(call));
}

void ButtonBlink::OnEnable() {
  img_ = GetNode().Get<engine::Image>();
  if (isActive && !CycleRunning()) Activate(1);
}

void ButtonBlink::Activate(float delay) {
  routine_ = After(delay, [this] { Sweep(); });
}

void ButtonBlink::Sweep() {
  auto& node = GetNode();
  node.SetLocalPosition(startLocalPos);
  engine::tween::MoveLocal(node, stopLocalPos, time);
  if (img_) {
    img_->color = img_->color.WithAlpha(startAlpha);
    engine::tween::Float(*this, startAlpha, stopAlpha, time,
                         [this](float alpha) { img_->color = img_->color.WithAlpha(alpha); });
  }
  // With the defaults, sweeps start 6.5 s apart: 0.5 for the sweep, 5 for the pause and 1 for the
  // delay of Activate.
  routine_ = After(time, [this] {
    if (isActive) routine_ = After(intervals, [this] { Activate(1); });
  });
}

engine::RoutineHandle ScaleUpEffect::After(double seconds, std::function<void()> call) {
  return NodeRoutine(*this, seconds, std::move(call));
}

void ScaleUpEffect::OnEnable() {
  FindTarget();
  if (isActive && !CycleRunning()) Activate(RandomInterval());
}

void ScaleUpEffect::Activate(float delay) {
  routine_ = After(delay, [this] { Pop(); });
}

void ScaleUpEffect::Pop() {
  // FindTarget must succeed before SetAlpha or Fade, which use the target unchecked. Without a
  // target the chain ends here.
  if (!FindTarget()) return;
  auto& node = GetNode();
  node.SetLocalScale(startScale);
  SetAlpha(startAlpha);
  engine::tween::ScaleLocal(node, stopScale, time).Loops(loops, engine::LoopType::Yoyo);
  Fade(stopAlpha, time);
  // With the defaults the picture grows and fades in for 0.75 s, then shrinks for 0.75 s but fades
  // out in 0.375 s, so it is invisible before it is small.
  routine_ = After(time, [this] {
    Fade(startAlpha, time / 2);
    if (isActive) routine_ = After(RandomInterval(), [this] { Activate(1); });
  });
}

void ScaleUpEffect::Fade(float to, float seconds) {
  // Starts from the current alpha, so the fade out carries on from where the fade in got to.
  engine::tween::Float(*this, Alpha(), to, seconds, [this](float alpha) { SetAlpha(alpha); });
}

bool ScaleUpBetweenInterval::FindTarget() {
  if (!img_) img_ = GetNode().Get<engine::Image>();
  return img_ != nullptr;
}

bool ScaleUpTextBetweenInterval::FindTarget() {
  if (!txt_) txt_ = GetNode().Get<engine::Label>();
  return txt_ != nullptr;
}

}  // namespace widgets
