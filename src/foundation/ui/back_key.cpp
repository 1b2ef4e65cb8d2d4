#include "foundation/ui/back_key.hpp"

namespace foundation {

bool CloseNewestPopup(UISystem& system) {
  if (&system.GetLastPopup() == &system.EmptyPopup()) return false;
  system.OnBack();
  return true;
}

void BackKeyHandler::Update(float /*deltaSeconds*/) {
  if (input_.BackPressed() && !CloseNewestPopup(system_)) unhandled.Invoke();
}

}  // namespace foundation
