/*
 * Registers the matchmaking answer on waking, then waits for the gameplay event, which activates
 * the main state before the menu event is raised.
 */
#include "shell/startup/main_state_initializer.hpp"

namespace shell {
namespace {
engine::Task<bool> Answer(bool value) { co_return value; }
}  // namespace

void MainStateInitializer::Awake() {
  isNotMatchmaking_.Set([this] { return Answer(IsNotMatchmakingScreen()); });
  initialized_ = onGameplayInitialized_.Subscribe([this] { Initialize(); });
}

void MainStateInitializer::Initialize() {
  mainState_.Activate();
  performaceMainMenuEvent_.Invoke();
}

}  // namespace shell
