// Ticks the running stored timers once a second, in the order they started. A timer may stop
// itself or others while it is ticked; each tick walks the list as it stood at its start and skips
// a timer that has left it since.
#pragma once

#include <vector>

#include "engine/core/handle.hpp"
#include "engine/scene/routines.hpp"

namespace foundation {

// What the updater ticks.
class TickedTimer {
 public:
  virtual ~TickedTimer() = default;
  virtual void Update() = 0;
};

class TimeUpdater : public engine::Trackable {
 public:
  static constexpr double kTickSeconds = 1;

  explicit TimeUpdater(engine::Routines& routines) : routines_(routines) {}

  void Subscribe(TickedTimer& timer);
  void Unsubscribe(TickedTimer& timer);
  bool IsSubscribed(const TickedTimer& timer) const;
  bool Ticking() const { return updateRoutine_.Active(); }

 private:
  void Tick();

  engine::Routines& routines_;
  std::vector<TickedTimer*> timers_;
  engine::RoutineHandle updateRoutine_;
};

}  // namespace foundation
