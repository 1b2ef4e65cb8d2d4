// The home screen's root: when the player arrives it blocks touches for the opening transition and
// then runs, in turn, the checks and popups that features queue for the home screen (a daily reward,
// a new event, a rating prompt). The first check that answers false ends the run.
#pragma once

#include <functional>
#include <vector>

#include "engine/task/task.hpp"
#include "foundation/events/processes.hpp"
#include "foundation/ui/ui_behaviour.hpp"
#include "foundation/variables/serializers.hpp"
#include "platform/wall_clock.hpp"

namespace foundation {

// One check on arrival at home; it may show a popup and wait for it. False stops the later checks.
using AwaitableTrigger = std::function<engine::Task<bool>()>;

struct AwaitableTriggers {
  std::vector<AwaitableTrigger> triggers;
  // Asks each in list order, a frame apart; true when every one answers true.
  engine::Task<bool> CheckTriggers(engine::CancellationToken token = {}) const;
};

class UI_HomeScreen : public UIBehaviour {
 public:
  static constexpr const char* kWaitProcess = "check_triggers_wait_for_home_screen";
  // After the opening transition, so the checks' popups open over a settled screen.
  static constexpr double kCheckDelay = 0.1;

  struct Services {
    LongVariable& lastPlayedDate;  // Unix seconds, UTC
    ProcessesVariable& globalInputBlocked;
    const platform::WallClock& wallClock;
  };
  UI_HomeScreen(UISystem& system, std::vector<const UIStateBase*> activeStates, Services services,
                std::shared_ptr<UITransition> transition = FadeTransition());

  AwaitableTriggers awaitableTriggers;
  bool IsBusy() const { return busy_; }
  // A feature that puts something over home holds its checks until home next opens.
  void MarkBusy() { busy_ = true; }

  void OnOpened() override;
  void OnClosed() override;

 protected:
  virtual void DelayedCheckTriggers();
  virtual int64_t GetDateTimeNow() const { return services_.wallClock.UnixSeconds(); }
  void OnDestroy() override;

 private:
  static engine::Task<> CheckTriggers(engine::Handle<UI_HomeScreen> self, AwaitableTriggers triggers,
                                      engine::CancellationToken token);
  void ReleaseInput();

  Services services_;
  int heldBlocks_ = 0;
  bool busy_ = true;
};

}  // namespace foundation
