// The popups a match raises over its board: leaving the match, the human's clock running out, and a
// clock found far overdue after the app was away. Each is the root of its own UI state, drawn in the
// game's popup frame.
#pragma once

#include <functional>

#include "foundation/events/game_event.hpp"
#include "foundation/ui/ui_state.hpp"
#include "widgets/buttons.hpp"
#include "widgets/kit.hpp"

namespace match {

// "leave" closes the popup and raises `onExitMatch`, which the match listens to; "continue" closes it.
// Above them the rewarded "restart_round" in a row of its own, hidden until its controller shows
// the row.
struct ExitMatchPopup {
  engine::Node& root;
  widgets::GameButton restartRound;
};
ExitMatchPopup BuildExitMatchPopup(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                                   foundation::UIStatePopup& state, foundation::SimpleEvent& onExitMatch);

struct TimeoutActions {
  // Raised once extra time is granted; the match restarts the human's clock.
  foundation::SimpleEvent& onAdditionalTime;
  foundation::SimpleEvent& onExitMatch;
  // How the extra time is paid for: it is handed the grant and calls it once paid. Until a reward
  // is wired here, the time is granted at once.
  std::function<void(std::function<void()> grant)> payForAdditionalTime;
  // Whether that payment would be a rewarded ad; the button shows the film only then.
  std::function<bool()> paidByAd;
};

void BuildTimeoutPopup(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                       foundation::UIStatePopup& state, TimeoutActions actions);

// No rewarded ad could be had: the player goes on without it.
void BuildAdNotLoadedPopup(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                           foundation::UIStatePopup& state);

// One way out: back to the menu.
void BuildDisconnectedPopup(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                            foundation::UIStatePopup& state, std::function<void()> backToMenu);

}  // namespace match
