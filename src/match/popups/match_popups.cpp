/*
 * Builds each match popup the same way: a root filling the canvas, a popup frame with emblem,
 * message and buttons, and a UIBehaviour that ties the root to its UI state. The builders return
 * while the popups stay, so the buttons keep references to the UI system and the events, which
 * must outlive them. Closing goes through OnBack, and a button that also raises an event or leaves
 * for the menu closes first.
 */
#include "match/popups/match_popups.hpp"

#include "art/sprites.hpp"
#include "foundation/ui/ui_behaviour.hpp"
#include "foundation/ui/ui_transition.hpp"
#include "widgets/binding.hpp"
#include "widgets/panels.hpp"

namespace match {
namespace {

using widgets::ButtonColor;
using widgets::Place;

constexpr glm::vec2 kSize{900, 900};
constexpr float kOpenSeconds = 0.25f;
constexpr glm::vec2 kRestartSize{600, 140};

// The popup's own picture, above its message.
void Emblem(widgets::PopupFrame& popup, const engine::SpriteFrame& picture) {
  auto& holder = widgets::Add(popup.Body(), "emblem", Place::Centre({0, 0}, {picture.size.x, picture.size.y}));
  widgets::Picture(holder, "picture", picture, Place::Centre({0, 0}, picture.size));
}

widgets::ButtonSpec Labelled(std::string name, std::string label, ButtonColor color, std::function<void()> click) {
  auto spec = widgets::Button(std::move(name), color, std::move(click));
  spec.label = std::move(label);
  return spec;
}

engine::Node& Root(engine::Node& canvas, const char* name) { return widgets::Add(canvas, name, Place::Fill()); }

foundation::UIBehaviour& Follow(engine::Node& root, foundation::UISystem& ui, foundation::UIStatePopup& state) {
  return root.Add<foundation::UIBehaviour>(ui, std::vector<const foundation::UIStateBase*>{&state},
                                           foundation::PopupTransition(kOpenSeconds, "card_root"));
}

}  // namespace

ExitMatchPopup BuildExitMatchPopup(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                                   foundation::UIStatePopup& state, foundation::SimpleEvent& onExitMatch) {
  auto& root = Root(canvas, "exit_match_popup");
  auto back = [&ui] { ui.OnBack(); };
  widgets::PopupFrame popup(kit, root,
                            {.name = "Content", .title = "exit_match_title", .size = kSize, .onClose = back});
  Emblem(popup, art::match::popup_door);
  popup.Text("exit_match_body");
  // The row goes with its button, so that the column closes up without it.
  auto& restartRow = widgets::Add(popup.Body(), "restart_row", Place::Centre({0, 0}, {kRestartSize.x, 150}));
  // The click is left empty and the button is returned, so the restart's action has to be attached
  // by the caller's side.
  auto restart = Labelled("restart_round", "restart_round", ButtonColor::Orange, {});
  restart.icon = art::ui::icon_film;
  restart.place = Place::Centre({0, 0}, kRestartSize);
  auto restartRound = widgets::MakeButton(kit, restartRow, restart);
  restartRow.SetActive(false);
  popup.Row({Labelled("leave", "leave", ButtonColor::Red,
                      [&ui, &onExitMatch] {
                        // Closes before raising the event, so that OnBack acts on this popup and
                        // not on something a listener opens.
                        ui.OnBack();
                        onExitMatch.Invoke();
                      }),
             Labelled("continue", "keep_playing", ButtonColor::Green, back)});
  Follow(root, ui, state);
  return {root, restartRound};
}

void BuildTimeoutPopup(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                       foundation::UIStatePopup& state, TimeoutActions actions) {
  auto& root = Root(canvas, "timeout_popup");
  // No onClose is passed, so the row below carries the two ways on: leave, or take the extra time.
  widgets::PopupFrame popup(
      kit, root, {.name = "Content", .title = "timeout_title", .ribbon = widgets::RibbonColor::Orange, .size = kSize});
  Emblem(popup, art::match::popup_clock);
  popup.Text("timeout_body");
  // Both names refer to the events themselves, not to the actions parameter, so the lambdas may
  // use them after this function returns.
  auto& onAdditional = actions.onAdditionalTime;
  auto& onExit = actions.onExitMatch;
  // The actions parameter ends with this call, so the payment is moved out and the click holds its
  // own copy.
  auto pay = std::move(actions.payForAdditionalTime);
  auto extra = Labelled("extra_time", "extra_time", ButtonColor::Orange, [&ui, &onAdditional, pay] {
    // Closing is part of the grant: while a payment is pending, or if it never calls back, this
    // click leaves the popup open.
    auto grant = [&ui, &onAdditional] {
      ui.OnBack();
      onAdditional.Invoke();
    };
    if (pay) {
      pay(grant);
    } else {
      grant();
    }
  });
  extra.icon = art::ui::icon_film;
  auto buttons = popup.Row({Labelled("leave", "leave", ButtonColor::Red,
                                     [&ui, &onExit] {
                                       ui.OnBack();
                                       onExit.Invoke();
                                     }),
                            std::move(extra)});
  auto& behaviour = Follow(root, ui, state);
  // The film shows only when the extra time will be paid by an ad, not from stock or with coins.
  if (actions.paidByAd) {
    // Kept on the root so that the subscription stays with the popup. The question is put at each
    // opening because the answer can change in between; buttons[1] is the extra time button,
    // second in the row above.
    root.Add<widgets::ClickBinding>(
        behaviour.onOpen.Subscribe([button = buttons[1], paidByAd = std::move(actions.paidByAd)] {
          widgets::ShowButtonIcon(button, paidByAd());
        }));
  }
}

// The frame's close action and the ok button do the same thing: step back, with no event raised.
void BuildAdNotLoadedPopup(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                           foundation::UIStatePopup& state) {
  auto& root = Root(canvas, "ad_not_loaded_popup");
  auto back = [&ui] { ui.OnBack(); };
  widgets::PopupFrame popup(kit, root,
                            {.name = "Content", .title = "ad_not_loaded_title", .size = kSize, .onClose = back});
  Emblem(popup, art::match::popup_no_ad);
  popup.Text("ad_not_loaded_body");
  popup.Row({Labelled("continue", "ok", ButtonColor::Green, back)});
  Follow(root, ui, state);
}

void BuildDisconnectedPopup(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                            foundation::UIStatePopup& state, std::function<void()> backToMenu) {
  auto& root = Root(canvas, "disconnected_popup");
  widgets::PopupFrame popup(kit, root, {.name = "Content", .title = "disconnected_title", .size = kSize});
  Emblem(popup, art::match::popup_unplugged);
  popup.Text("disconnected_body");
  // The callback is copied into the button, and an empty one leaves just the closing.
  popup.Row({Labelled("continue", "back_to_menu", ButtonColor::Blue, [&ui, backToMenu] {
    ui.OnBack();
    if (backToMenu) backToMenu();
  })});
  Follow(root, ui, state);
}

}  // namespace match
