// Stored timers: a stored record that, while running, is ticked once a second by the TimeUpdater.
// Only the record is stored; the owning feature starts the timer again after a restart.
#pragma once

#include "foundation/time/time_updater.hpp"
#include "foundation/variables/variable.hpp"

namespace foundation {

template <typename T, typename S>
class TimerVariableBase : public Variable<T, S>, public TickedTimer {
 public:
  TimerVariableBase(VariableRegistry& registry, StoredVariable::Identity identity, T defaultValue, TimeUpdater& updater)
      : Variable<T, S>(registry, std::move(identity), std::move(defaultValue)), updater_(updater) {}
  ~TimerVariableBase() override { updater_.Unsubscribe(*this); }

  virtual void Start() {
    updater_.Subscribe(*this);
    isRunning_ = true;
  }
  virtual void Stop() {
    updater_.Unsubscribe(*this);
    isRunning_ = false;
  }
  bool IsRunning() const { return isRunning_; }

 private:
  TimeUpdater& updater_;
  bool isRunning_ = false;
};

}  // namespace foundation
