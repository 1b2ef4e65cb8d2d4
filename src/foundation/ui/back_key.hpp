// The device's back key: it closes the newest popup. With no popup open it is left to the app
// (a screen may go back or ask to quit), which hears of it through `unhandled`.
#pragma once

#include "engine/core/event.hpp"
#include "foundation/ui/ui_state.hpp"

namespace foundation {

// Closes the newest popup; false, changing nothing, when none is open.
bool CloseNewestPopup(UISystem& system);

class BackKeyHandler {
 public:
  // `backPressed` is raised once for each press of the key (the main dispatcher's onBackPressed).
  BackKeyHandler(engine::Event<>& backPressed, UISystem& system);
  engine::Event<> unhandled;

 private:
  UISystem& system_;
  engine::Subscription pressed_;
};

}  // namespace foundation
