/*
 * Moves the UI between states and keeps the history that going back relies on. Activating and
 * going back both lead to SetState, which updates the history, then current_, then announces the
 * change. A forward change pushes the new state; the back operations trim states_ themselves and
 * pass viaBack so that nothing is pushed again. The empty popup is never stored in the history.
 */
#include "foundation/ui/ui_state.hpp"

#include <algorithm>
#include <ranges>

#include "engine/core/log.hpp"

namespace foundation {

namespace {
constexpr std::string_view kChannel = "UI";
}

void UIStateBase::Activate() {
  if (system_) system_->ChangeState(this, false);
}

engine::RoutineHandle UIState::ActivateDelayed(double seconds) {
  return engine::Routines::Current().After(*this, seconds, [this] { Activate(); });
}

// Null gives false, which SetState relies on when there is no state yet. A passive popup counts as
// a popup too.
bool IsPopup(const UIStateBase* state) { return dynamic_cast<const UIStatePopup*>(state) != nullptr; }
bool IsPassivePopup(const UIStateBase* state) { return dynamic_cast<const UIStatePassivePopup*>(state) != nullptr; }
bool IsScreen(const UIStateBase* state) { return dynamic_cast<const UIState*>(state) != nullptr; }

UISystem::UISystem(UIStatePopup& emptyPopup, CustomAnalyticsShortcuts& analytics, UIConfig config)
    : emptyPopup_(emptyPopup), config_(std::move(config)), analytics_(analytics) {}

void UISystem::ChangeState(UIStateBase* newState, bool /*alsoRemoveLastState*/) {
  initialised_ = true;
  if (std::ranges::find(config_.resetHistoryForStates, newState) != config_.resetHistoryForStates.end()) {
    states_.clear();
  }
  SetState(newState, false);
}

void UISystem::SetState(UIStateBase* newState, bool viaBack) {
  if (!newState) return;
  if (newState != &emptyPopup_ && !viaBack) {
    states_.push_back(newState);
  } else if (newState == &emptyPopup_ && !viaBack && IsPopup(current_)) {
    // Showing the empty popup closes the current one: a history of S, P with P current becomes S.
    RemoveLastOf(current_);
  }
  UIStateBase* previous = current_;
  const bool previousWasPopup = IsPopup(previous);
  analytics_.LogEvent("screen_change", {Parameter("from", previous ? previous->Name() : std::string()),
                                        Parameter("to", newState->Name())});
  // Set before the events, so a listener that asks for CurrentState() gets the new state.
  current_ = newState;
  onStateChanged.Invoke(*newState, previousWasPopup);
  onStatesWillTransition.Invoke(previous, *newState);
  engine::log::Info(kChannel, "State changed from {} to {}{}", previous ? previous->Name() : "nothing",
                    newState->Name(), viaBack ? " (back)" : "");
}

void UISystem::OnBack() {
  if (config_.removeStateLoops) RemoveLoops();
  auto popup = std::ranges::find_if(states_ | std::views::reverse, IsPopup);
  // A reverse iterator's base() is one past its element, hence the std::next. From S, P this
  // leaves S, which is then shown; with no popup in the history, the last state is announced
  // again.
  if (popup != states_.rend()) states_.erase(std::next(popup).base());
  BackTo(states_.empty() ? &emptyPopup_ : states_.back());
}

void UISystem::OnBack_Screen() {
  auto screen = std::ranges::find_if(states_ | std::views::reverse, IsScreen);
  if (screen == states_.rend()) return;
  // From A, P, B this removes B and shows A, while the popup P stays in the history.
  states_.erase(std::next(screen).base());
  auto previous = std::ranges::find_if(states_ | std::views::reverse, IsScreen);
  if (previous != states_.rend()) BackTo(*previous);
}

void UISystem::OnBackAll() {
  RemovePopups();
  BackTo(states_.empty() ? &emptyPopup_ : states_.back());
}

void UISystem::ClearAllPopups() {
  // This announces the empty popup, whereas OnBackAll announces the last state left. Listeners run
  // before the remaining popups are removed.
  ChangeState(&emptyPopup_, false);
  RemovePopups();
}

UIStateBase& UISystem::GetLastPopup() const {
  auto popup = std::ranges::find_if(states_ | std::views::reverse, IsPopup);
  return popup != states_.rend() ? **popup : emptyPopup_;
}

// A loop is the stretch from a state to its next repeat; dropping it keeps the later visit.
void UISystem::RemoveLoops() {
  for (bool found = true; found;) {
    found = false;
    for (size_t i = 0; i < states_.size() && !found; ++i) {
      auto repeat = std::find(states_.begin() + static_cast<std::ptrdiff_t>(i) + 1, states_.end(), states_[i]);
      if (repeat == states_.end()) continue;
      // A, B, A, C becomes A, C. Erasing shifts the positions, so the scan starts over; each pass
      // shortens the history, so it ends.
      states_.erase(states_.begin() + static_cast<std::ptrdiff_t>(i), repeat);
      found = true;
    }
  }
}

void UISystem::RemoveLastOf(const UIStateBase* state) {
  auto last = std::ranges::find(states_ | std::views::reverse, state);
  if (last != states_.rend()) states_.erase(std::next(last).base());
}

void UISystem::RemovePopups() { std::erase_if(states_, IsPopup); }

void UISystem::BackTo(UIStateBase* state) { SetState(state, true); }

}  // namespace foundation
