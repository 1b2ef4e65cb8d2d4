// Number labels that count up to a new value instead of jumping to it, then punch their scale so the
// eye catches the change: a plain counter, and one that shows a resource such as the coins. Both
// count in one routine and differ only in how big a step they take for what is left to count.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/routines.hpp"
#include "engine/text/label.hpp"
#include "engine/tween/tween.hpp"
#include "foundation/remote/resource.hpp"

namespace widgets {

// How much to add next, given what is left to count (always above 0).
using CountStep = int (*)(int remaining);

int CounterStep(int remaining);
int ResourceStep(int remaining);

// Counts the label up from the number it shows to `target`, one step every 0.05 s, then shows the
// target and punches. The routine belongs to `owner` and outlives the label being hidden.
class CountingLabel {
 public:
  static constexpr double kStepSeconds = 0.05;
  static constexpr float kPunchScale = 1.1f;
  static constexpr float kPunchSeconds = 0.25f;

  // Replaces a count under way: two counts on one label would fight over it.
  void Start(engine::Component& owner, engine::Label& label, int target, float delay, CountStep step);
  void Stop() { routine_.Cancel(); }

 private:
  void Begin(engine::Component& owner, engine::Label& label, int target, CountStep step);
  void Tick(engine::Component& owner, engine::Label& label, int shown, int left, int target, CountStep step);
  void Finish(engine::Label& label, int target);

  engine::RoutineHandle routine_;
  engine::TweenRef punch_;
  glm::vec3 restScale_{1};
  bool punching_ = false;
};

class UI_AnimatedCounter : public engine::Component {
 public:
  // The label on the same node unless one is given.
  explicit UI_AnimatedCounter(engine::Label* counter = nullptr) : counter_(counter) {}

  engine::Label& Counter();
  void SetCounter(int startValue);
  void UpdateWithAnim(int targetValue) { UpdateWithAnimWithDelay(targetValue, 0); }
  void UpdateWithAnimWithDelay(int targetValue, float delay);

 protected:
  void Awake() override { Counter(); }

 private:
  engine::Label* counter_;
  CountingLabel counting_;
};

class UI_AnimatedResourceCounter : public engine::Component {
 public:
  explicit UI_AnimatedResourceCounter(foundation::Resource& resource, engine::Label* counter = nullptr)
      : resource_(resource), counter_(counter) {}

  engine::Label& Counter();
  // Shows the balance as it is.
  void SetCounter() { SetCounter(0); }
  // Shows the balance less an amount that is about to fly in and be counted.
  void SetCounter(int valueToSubtract);
  // Counts up to the balance as it is now.
  void UpdateWithAnim() { UpdateWithAnimWithDelay(0); }
  void UpdateWithAnimWithDelay(float delay);

 private:
  foundation::Resource& resource_;
  engine::Label* counter_;
  CountingLabel counting_;
};

}  // namespace widgets
