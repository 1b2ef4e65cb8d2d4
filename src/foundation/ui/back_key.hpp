// The device's back key: it closes the newest popup. With no popup open it is left to the app
// (a screen may go back or ask to quit), which hears of it through `unhandled`. Whatever is drawn
// above every screen and answers the key itself while it shows (a full-screen ad) takes it first.
#pragma once

#include <functional>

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

  // `takes` is asked first on every press and answers whether it took the press; a press it takes
  // never reaches the popups or the screens beneath. It is asked for as long as the subscription lives.
  [[nodiscard]] engine::Subscription TakeFirst(std::function<bool()> takes);

 private:
  void Pressed();

  UISystem& system_;
  engine::Event<bool&> takeFirst_;
  engine::Subscription pressed_;
};

}  // namespace foundation
