// The device's back key: it closes the newest popup. With no popup open it is left to the app
// (a screen may go back or ask to quit), which hears of it through `unhandled`.
#pragma once

#include "engine/core/event.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/component.hpp"
#include "foundation/ui/ui_state.hpp"

namespace foundation {

// Closes the newest popup; false, changing nothing, when none is open.
bool CloseNewestPopup(UISystem& system);

class BackKeyHandler : public engine::Component {
 public:
  BackKeyHandler(engine::Input& input, UISystem& system) : input_(input), system_(system) {}
  engine::Event<> unhandled;

 protected:
  void Update(float deltaSeconds) override;

 private:
  engine::Input& input_;
  UISystem& system_;
};

}  // namespace foundation
