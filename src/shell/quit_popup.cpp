/*
 * Builds the quit question as a framed card on a full-size root. Closing and continuing both go
 * back through the UI system, and only the red button runs the caller's `quit`.
 */
#include "shell/quit_popup.hpp"

#include "foundation/ui/ui_behaviour.hpp"
#include "foundation/ui/ui_transition.hpp"
#include "widgets/panels.hpp"

namespace shell {

engine::Node& BuildQuitPopup(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                             foundation::UIStatePopup& state, std::function<void()> quit) {
  auto& root = widgets::Add(canvas, "quit_popup", widgets::Place::Fill());
  // Holds the UI system by reference, so `ui` must outlive the buttons that use this.
  auto back = [&ui] { ui.OnBack(); };
  widgets::PopupFrame popup(kit, root, {.name = "Content", .title = "quit_title", .size = {900, 760}, .onClose = back});
  popup.Text("quit_body");
  popup.Row({widgets::Button("quit", widgets::ButtonColor::Red, std::move(quit)),
             widgets::Button("continue", widgets::ButtonColor::Green, back)});
  // The root takes its content as it stands when it wakes.
  root.Add<foundation::UIBehaviour>(ui, std::vector<const foundation::UIStateBase*>{&state},
                                    foundation::PopupTransition(0.25f, "card_root"));
  return root;
}

}  // namespace shell
