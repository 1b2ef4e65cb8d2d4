// Opens the main screen once the game is ready, and answers whether the main screen (and so no
// matchmaking) is what the player sees.
#pragma once

#include "engine/scene/component.hpp"
#include "foundation/common/promise.hpp"
#include "foundation/events/game_event.hpp"
#include "foundation/ui/ui_state.hpp"

namespace shell {

class MainStateInitializer : public engine::Component {
 public:
  MainStateInitializer(foundation::UISystem& ui, foundation::UIStateBase& mainState,
                       foundation::SimpleEvent& onGameplayInitialized, foundation::SimpleEvent& performaceMainMenuEvent,
                       foundation::AwaitableBoolPromise& isNotMatchmaking)
      : ui_(ui),
        mainState_(mainState),
        onGameplayInitialized_(onGameplayInitialized),
        performaceMainMenuEvent_(performaceMainMenuEvent),
        isNotMatchmaking_(isNotMatchmaking) {}

  void Initialize();
  bool IsNotMatchmakingScreen() const { return ui_.CurrentState() == &mainState_; }

 protected:
  void Awake() override;

 private:
  foundation::UISystem& ui_;
  foundation::UIStateBase& mainState_;
  foundation::SimpleEvent& onGameplayInitialized_;
  foundation::SimpleEvent& performaceMainMenuEvent_;
  foundation::AwaitableBoolPromise& isNotMatchmaking_;
  engine::Subscription initialized_;
};

}  // namespace shell
