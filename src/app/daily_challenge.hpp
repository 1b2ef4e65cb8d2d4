// The daily challenge as the app builds it: the controller over its stored progress, the screen,
// and the start of a challenge match. A match of the challenge plays the player's last mode (Draw
// before any) offline, against the AI level of its step, and returns through the game manager: a
// win to the screen, which earns the step's cup and plays the win, a loss or a quit to the screen
// as it was.
#pragma once

#include <memory>

#include "app/events_hub.hpp"
#include "app/match/game_screen.hpp"
#include "app/progress_screens.hpp"
#include "app/services.hpp"
#include "events/daily_challenge/challenge_popup.hpp"
#include "events/daily_challenge/daily_challenge_controller.hpp"
#include "widgets/kit.hpp"

namespace app {

class DailyChallengeScreens {
 public:
  DailyChallengeScreens(widgets::Kit& kit, Services& services, engine::Node& canvas, ProgressScreens& progress,
                        GameScreen& game);

  events::DailyChallenge_Controller& Controller() { return controller_; }
  // Whether the challenge is switched on and the player has reached its level.
  bool Unlocked() const;
  // The hub's tile: locked under the unlock level, then today's cups, and the home tutorial that
  // points at it once.
  void AttachTile(widgets::Kit& kit, EventsHubParts& hub);

 private:
  void Play(int step);

  Services& services_;
  ProgressScreens& progress_;
  GameScreen& game_;
  events::DailyChallenge_Controller controller_;
  events::ChallengePopup* screen_ = nullptr;
  engine::Subscription onWin_;
};

}  // namespace app
