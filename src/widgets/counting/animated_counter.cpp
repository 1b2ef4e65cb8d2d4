/*
 * Counts a label up to its target through a chain of one-shot routines. Start waits out the delay,
 * Begin parses the number on show, and Tick adds a step and books the next Tick until nothing is
 * left. Finish then writes the exact target and punches the scale. The wait and the ticks share
 * the handle routine_, so cancelling it stops the count at either stage.
 */
#include "widgets/counting/animated_counter.hpp"

#include <charconv>
#include <optional>
#include <string>

#include "engine/scene/node.hpp"
#include "engine/tween/node_tweens.hpp"

namespace widgets {
namespace {

// The whole text must be an integer: "250" parses, while an empty text, "1,200" or a number too
// big for int gives nullopt.
std::optional<int> ShownNumber(const engine::Label& label) {
  const std::string& text = label.VisibleText();
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

void Show(engine::Label& label, int value) { label.SetPlainText(std::to_string(value)); }

}  // namespace

// 250 left takes two steps of 100, four of 10 and ten of 1, as exactly 10 left already counts by
// ones. No step exceeds a positive remainder, so the count never overshoots.
int CounterStep(int remaining) {
  if (remaining > 100) return 100;
  if (remaining > 10) return 10;
  return 1;
}

int ResourceStep(int remaining) {
  // Largest first, because the first match wins: 1200 left gives 1000, then 100, then 50, then
  // tens and ones.
  for (int step : {10000, 5000, 1000, 500, 100, 50, 10}) {
    if (remaining > step) return step;
  }
  return 1;
}

void CountingLabel::Start(engine::Component& owner, engine::Label& label, int target, float delay, CountStep step) {
  routine_.Cancel();
  if (delay <= 0) return Begin(owner, label, target, step);
  // The label may be gone when the wait ends, so the callback holds a handle and checks it.
  routine_ =
      engine::Routines::Current().After(owner, delay, [this, &owner, shown = engine::Handle(label), target, step] {
        if (shown) Begin(owner, *shown, target, step);
      });
}

void CountingLabel::Begin(engine::Component& owner, engine::Label& label, int target, CountStep step) {
  const auto shown = ShownNumber(label);
  if (!shown) return Finish(label, target);
  Tick(owner, label, *shown, target - *shown, target, step);
}

void CountingLabel::Tick(engine::Component& owner, engine::Label& label, int shown, int left, int target,
                         CountStep step) {
  // A target at or below the number shown also ends here at once; nothing counts down.
  if (left <= 0) return Finish(label, target);
  const int amount = step(left);
  shown += amount;
  left -= amount;
  Show(label, shown);
  routine_ = engine::Routines::Current().After(
      owner, kStepSeconds, [this, &owner, handle = engine::Handle(label), shown, left, target, step] {
        if (handle) Tick(owner, *handle, shown, left, target, step);
      });
}

void CountingLabel::Finish(engine::Label& label, int target) {
  Show(label, target);
  auto& node = label.GetNode();
  // A punch under way ends at rest first, so that punches never add up.
  if (punching_) punch_.Kill(true);
  // Read only after the kill: a scale caught mid-punch would become the new rest scale.
  restScale_ = node.LocalScale();
  punching_ = true;
  punch_ = engine::tween::ScaleLocal(node, restScale_ * kPunchScale, kPunchSeconds)
               .Loops(2, engine::LoopType::Yoyo)
               .OnComplete([this] { punching_ = false; });
}

engine::Label& UI_AnimatedCounter::Counter() {
  if (!counter_) counter_ = GetNode().Get<engine::Label>();
  return *counter_;
}

void UI_AnimatedCounter::SetCounter(int startValue) {
  // A pending tick would otherwise overwrite the value set here.
  counting_.Stop();
  Show(Counter(), startValue);
}

void UI_AnimatedCounter::UpdateWithAnimWithDelay(int targetValue, float delay) {
  counting_.Start(*this, Counter(), targetValue, delay, CounterStep);
}

engine::Label& UI_AnimatedResourceCounter::Counter() {
  if (!counter_) counter_ = GetNode().Get<engine::Label>();
  return *counter_;
}

void UI_AnimatedResourceCounter::SetCounter(int valueToSubtract) {
  counting_.Stop();
  Show(Counter(), resource_.Value() - valueToSubtract);
}

void UI_AnimatedResourceCounter::UpdateWithAnimWithDelay(float delay) {
  // The balance is read now, not when the delay ends.
  counting_.Start(*this, Counter(), resource_.Value(), delay, ResourceStep);
}

}  // namespace widgets
