// Goes between the main screen and a level: it starts a normal level or one that a jigsaw event
// asks for, and ends it with a win (the win animation, one more level counted, the race fed) or a
// quit. A jigsaw level returns to the states its event named instead.
#pragma once

#include "engine/core/handle.hpp"
#include "foundation/events/game_event.hpp"
#include "foundation/ui/ui_state.hpp"
#include "foundation/variables/serializers.hpp"
#include "hud/win/win_animation.hpp"

namespace shell {

struct GameManagerEventArgs {
  foundation::UIStateBase* stateToReturnAfterWon = nullptr;
  foundation::UIStateBase* stateToReturnAfterQuit = nullptr;
};

class GameManager {
 public:
  struct Parts {
    foundation::UIStateBase& mainState;
    foundation::UIStateBase& gameState;
    hud::UI_WinAnimationFirstPart& winAnimation;
    foundation::SimpleEvent& epicRaceIncrementScore;
    // The stored count of levels played that a win adds to.
    foundation::IntVariable& currentLevel;
  };

  explicit GameManager(Parts parts) : parts_(parts), winAnimation_(parts.winAnimation) {}

  void FireNormalLevel();
  void FireJigsawLevel(const GameManagerEventArgs& args);
  void Win();
  // A won normal match that the player follows with the next one, not through home: the race
  // still counts the win.
  void WinTowardsNextMatch();
  void Quit();
  void ResetState();
  // A level of an event runs, which its end returns to.
  bool ReturnsToEvent() const { return jigsawWonState_ || jigsawQuitState_; }

 private:
  Parts parts_;
  engine::Handle<hud::UI_WinAnimationFirstPart> winAnimation_;
  foundation::UIStateBase* jigsawQuitState_ = nullptr;
  foundation::UIStateBase* jigsawWonState_ = nullptr;
};

}  // namespace shell
