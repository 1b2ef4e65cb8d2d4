/*
 * Runs the queued home checks each time the screen opens. OnOpened blocks input and schedules
 * them; after the delay, input is released and the run starts. A finished run stores the play time
 * and clears busy_, which closing sets again.
 */
#include "foundation/ui/home_screen.hpp"

#include "engine/scene/routines.hpp"
#include "engine/task/frame_loop.hpp"

namespace foundation {

engine::Task<bool> AwaitableTriggers::CheckTriggers(engine::CancellationToken token) const {
  auto list = triggers;
  for (auto& trigger : list) {
    const bool passed = co_await trigger();
    if (!passed) co_return false;
    co_await engine::NextFrame(token);
  }
  co_return true;
}

UI_HomeScreen::UI_HomeScreen(UISystem& system, std::vector<const UIStateBase*> activeStates, Services services,
                             std::shared_ptr<UITransition> transition)
    : UIBehaviour(system, std::move(activeStates), std::move(transition)), services_(services) {}

void UI_HomeScreen::OnOpened() {
  UIBehaviour::OnOpened();
  DelayedCheckTriggers();
}

void UI_HomeScreen::OnClosed() {
  UIBehaviour::OnClosed();
  busy_ = true;
}

void UI_HomeScreen::DelayedCheckTriggers() {
  services_.globalInputBlocked.AddProcess(kWaitProcess, 1);
  // Counted, because the screen may open again before the first delay ends; each delay releases
  // one hold.
  ++heldBlocks_;
  engine::Routines::Current().After(*this, Transition().Duration() + kCheckDelay, [this] {
    ReleaseInput();
    CheckTriggers(this, awaitableTriggers, LifetimeToken()).Detach();
  });
}

// Static and with its own copy of the triggers, so it can resume after the screen is gone; self is
// then empty and nothing is written.
engine::Task<> UI_HomeScreen::CheckTriggers(engine::Handle<UI_HomeScreen> self, AwaitableTriggers triggers,
                                            engine::CancellationToken token) {
  // The answer is ignored: a run cut short by a false check also records the date and clears
  // busy_.
  co_await triggers.CheckTriggers(token);
  if (!self) co_return;
  self->services_.lastPlayedDate.SetValue(self->GetDateTimeNow());
  self->busy_ = false;
}

void UI_HomeScreen::ReleaseInput() {
  if (heldBlocks_ == 0) return;
  --heldBlocks_;
  services_.globalInputBlocked.RemoveProcess(kWaitProcess, 1);
}

// A home screen that goes before its checks start must not leave touches blocked for good.
void UI_HomeScreen::OnDestroy() {
  while (heldBlocks_ > 0) ReleaseInput();
}

}  // namespace foundation
