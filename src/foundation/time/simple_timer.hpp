// A countdown with a display text, as the shop's offers show it: "01:02:05" under a day, else
// "1 day" or "3 days". It counts the app's real time since start, refreshes once a second and
// finishes once; its stored number plays no part in the countdown.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/clock.hpp"
#include "engine/core/event.hpp"
#include "engine/scene/routines.hpp"
#include "foundation/variables/serializers.hpp"

namespace foundation {

class SimpleTimerVariable : public LongVariable {
 public:
  SimpleTimerVariable(VariableRegistry& registry, Identity identity, const engine::Clock& clock,
                      engine::Routines& routines, int64_t defaultValue = 0);

  // Replaces a running countdown. A countdown that is already over finishes at once, and only once.
  void StartWithInitialTime(int64_t remainingTime, std::function<void()> onTimerFinishCallback);
  void UpdateTimer();
  void StopTimer();
  bool Running() const { return coroutineHandle_.Active(); }

  // The countdown's text, in place of the stored number's; onDisplayValueChanged tells of each change.
  const std::string& DisplayValue() const { return displayValue_; }

  // The display text of `left` seconds.
  static std::string Format(float left);

 protected:
  virtual std::string FormatDisplay(float left) const { return Format(left); }

 private:
  const engine::Clock& clock_;
  engine::Routines& routines_;
  int64_t remainingTime_ = 0;
  int64_t startTimerValue_ = 0;
  std::string displayValue_;
  engine::RoutineHandle coroutineHandle_;
  std::function<void()> onTimerFinishCallback_;
  bool finished_ = false;
};

// A countdown whose text from a day up is made by its owner, in the player's language; under a day
// it reads "01:02:05" as any countdown does.
class ExtendedSimpleTimerVariable : public SimpleTimerVariable {
 public:
  using DaysFormat = std::function<std::string(int64_t days, int64_t hours)>;

  using SimpleTimerVariable::SimpleTimerVariable;
  void SetDaysFormat(DaysFormat format) { daysFormat_ = std::move(format); }

 protected:
  std::string FormatDisplay(float left) const override;

 private:
  DaysFormat daysFormat_;
};

}  // namespace foundation
