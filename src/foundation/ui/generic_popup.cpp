/*
 * Turns popup events into the content of one shared view and opens the popup state around it.
 * Requests are heard only while the behaviour is enabled. Each request replaces the previous texts
 * and buttons, so nothing is queued.
 */
#include "foundation/ui/generic_popup.hpp"

namespace foundation {

UIBehaviour_GenericPopup::UIBehaviour_GenericPopup(UISystem& system, UIStatePopup& state, Services services,
                                                   std::shared_ptr<UITransition> transition)
    : UIBehaviour(system, {&state}, std::move(transition)), state_(state), services_(std::move(services)) {}

void UIBehaviour_GenericPopup::OnEnable() {
  UIBehaviour::OnEnable();
  raised_ = services_.popupEvent.Subscribe(
      [this](const std::string& title, const std::string& message, const std::vector<GenericPopupButton>& buttons) {
        Show(title, message, buttons);
      });
}

void UIBehaviour_GenericPopup::OnDisable() {
  raised_.Reset();
  UIBehaviour::OnDisable();
}

// A tap runs the entry's action only: whether the popup closes is the action's choice.
void UIBehaviour_GenericPopup::Show(const std::string& title, const std::string& message,
                                    const std::vector<GenericPopupButton>& buttons) {
  auto& view = services_.view;
  view.ClearButtons();
  // The arguments are text keys, translated once for each request.
  view.SetTexts(services_.localize(title), services_.localize(message));
  for (const auto& button : buttons) view.AddButton(services_.localize(button.text), button.color, button.action);
  // A request that arrives while this popup is already the current state only swaps the content,
  // without activating it again.
  if (uiSystem.CurrentState() != &state_) {
    state_.SetSystem(&uiSystem);
    state_.Activate();
  }
}

}  // namespace foundation
