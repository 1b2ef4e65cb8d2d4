/*
 * Shows a tutorial step on home once its conditions hold, and takes the prompt down at a tap. A
 * step polls through its chain while active, or is asked once through CheckTrigger. The prompt's
 * tap subscriptions double as its showing state, which CanShow reads to hold steps back.
 */
#include "events/common/home_tutorial.hpp"

namespace events {

void HomeTutorialPrompt::Show(const std::string& text, const engine::Node& helperAt,
                              std::vector<engine::Handle<engine::Node>> targets) {
  // Ends a prompt still up, so its tap subscriptions do not pile up with the new ones.
  End();
  parts_.helper.onShowHelper.Invoke(text, helperAt.WorldPosition(), 1.0f);
  parts_.highlight.Invoke(std::move(targets), {}, true, std::nullopt, false, true);
  for (auto* button : parts_.homeButtons()) {
    taps_.push_back(button->clicked.Subscribe([this] { End(); }));
  }
}

void HomeTutorialPrompt::End() {
  if (taps_.empty()) return;
  // Safe from inside a tap: the event calls on with its own copy of its listeners.
  taps_.clear();
  parts_.endHighlight.Invoke();
  parts_.helper.onHideHelper.Invoke();
}

void HomeTutorialStep::Activated() {
  UIBehaviour_Component::Activated();
  Recheck();
}

void HomeTutorialStep::Deactivated() {
  UIBehaviour_Component::Deactivated();
  chain_.Cancel();
}

void HomeTutorialStep::Recheck() {
  // Cancelled before the active check, so repeated calls leave at most one chain and an inactive
  // step has none.
  chain_.Cancel();
  if (!IsActive()) return;
  const double seconds = std::chrono::duration<double>(parts_.period).count();
  chain_ = engine::Routines::Current().Every(*this, seconds, [this] { TryShow(); });
}

bool HomeTutorialStep::CanShow() const {
  if (!IsActive() || parts_.ui.CurrentState() != &parts_.mainState) return false;
  if (parts_.target && !parts_.target->ActiveInHierarchy()) return false;
  return !parts_.prompt || !parts_.prompt->Showing();
}

bool HomeTutorialStep::TryShow() {
  if (parts_.home.IsBusy() || !CanShow() || !parts_.shouldShow()) return false;
  // Marked before showing, so the next check by a step on this home finds it busy.
  parts_.home.MarkBusy();
  parts_.show();
  return true;
}

engine::Task<bool> HomeTutorialStep::CheckTrigger() {
  if (!CanShow() || !parts_.shouldShow()) co_return true;
  parts_.show();
  co_return false;
}

}  // namespace events
