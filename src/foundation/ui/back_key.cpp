/*
 * Offers each press to the TakeFirst subscribers, then to the newest popup, and raises unhandled
 * only if neither used it.
 */
#include "foundation/ui/back_key.hpp"

namespace foundation {

bool CloseNewestPopup(UISystem& system) {
  if (&system.GetLastPopup() == &system.EmptyPopup()) return false;
  system.OnBack();
  return true;
}

BackKeyHandler::BackKeyHandler(engine::Event<>& backPressed, UISystem& system)
    : system_(system), pressed_(backPressed.Subscribe([this] { Pressed(); })) {}

engine::Subscription BackKeyHandler::TakeFirst(std::function<bool()> takes) {
  return takeFirst_.Subscribe([takes = std::move(takes)](bool& taken) {
    // After one subscriber takes the press, the rest are not asked.
    if (!taken) taken = takes();
  });
}

void BackKeyHandler::Pressed() {
  bool taken = false;
  takeFirst_.Invoke(taken);
  if (taken) return;
  if (!CloseNewestPopup(system_)) unhandled.Invoke();
}

}  // namespace foundation
