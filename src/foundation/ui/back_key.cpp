#include "foundation/ui/back_key.hpp"

namespace foundation {

bool CloseNewestPopup(UISystem& system) {
  if (&system.GetLastPopup() == &system.EmptyPopup()) return false;
  system.OnBack();
  return true;
}

BackKeyHandler::BackKeyHandler(engine::Event<>& backPressed, UISystem& system)
    : system_(system), pressed_(backPressed.Subscribe([this] {
        if (!CloseNewestPopup(system_)) unhandled.Invoke();
      })) {}

}  // namespace foundation
