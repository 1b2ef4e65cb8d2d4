/*
 * While enabled, passes the clicks of the first button found at or under the node to the virtual
 * OnButtonClick.
 */
#include "foundation/ui/ui_widgets.hpp"

#include <vector>

#include "engine/scene/node.hpp"

namespace foundation {

engine::ui::Button* ButtonElement::GetButton() {
  if (!button_) {
    std::vector<engine::ui::Button*> found;
    GetNode().GetInChildren(found, true);
    if (!found.empty()) button_ = found.front();
  }
  return button_.Get();
}

void ButtonElement::OnEnable() {
  // Without a button nothing is subscribed, and the next call searches again.
  if (auto* button = GetButton()) click_ = button->clicked.Subscribe([this] { OnButtonClick(); });
}

void ButtonElement::OnDisable() { click_.Reset(); }

}  // namespace foundation
