/*
 * Joins the shared home screen's behaviour to this game's layout: clicks on the gear and the
 * portrait go out through the actions, and the coin counter is set afresh on opening and on state
 * changes. The buttons do nothing until Awake has made the subscriptions, which this object holds.
 */
#include "shell/home/home_screen.hpp"

#include <exception>

#include "engine/core/log.hpp"

namespace shell {

UI_DominoesHomeScreen::UI_DominoesHomeScreen(foundation::UISystem& ui, const foundation::UIState& state,
                                             foundation::UI_HomeScreen::Services services, HomeLayout layout,
                                             widgets::UI_AnimatedResourceCounter& coinsCounter, Actions actions)
    : UI_HomeScreen(ui, {&state}, services),
      layout_(layout),
      coinsCounter_(coinsCounter),
      actions_(std::move(actions)) {}

// A failing check must not leave home half open: it is logged, and the coins still show.
void UI_DominoesHomeScreen::OnOpened() {
  try {
    UI_HomeScreen::OnOpened();
  } catch (const std::exception& error) {
    engine::log::Error("Home", "Exception in UI_HomeScreen: {}", error.what());
  }
  coinsCounter_.SetCounter();
}

void UI_DominoesHomeScreen::UISystem_OnStateWillTransition(foundation::UIStateBase* oldState,
                                                           foundation::UIStateBase& newState) {
  // The base handles the transition first. Unlike in OnOpened, an exception from it passes on to
  // the caller and the counter is not set.
  UI_HomeScreen::UISystem_OnStateWillTransition(oldState, newState);
  coinsCounter_.SetCounter();
}

void UI_DominoesHomeScreen::Awake() {
  UI_HomeScreen::Awake();
  subscriptions_ += layout_.settings.control.clicked.Subscribe([this] {
    if (actions_.openSettings) actions_.openSettings();
  });
  auto& profile = layout_.topBar.profile;
  // Without an openProfile action the whole portrait and name area is switched off.
  profile.SetEnabled(static_cast<bool>(actions_.openProfile));
  subscriptions_ += profile.clicked.Subscribe([this] {
    if (actions_.openProfile) actions_.openProfile();
  });
}

}  // namespace shell
