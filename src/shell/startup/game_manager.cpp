/*
 * Starts levels and routes their end, either to the states a jigsaw event left here or along the
 * normal path.
 */
#include "shell/startup/game_manager.hpp"

namespace shell {

void GameManager::FireNormalLevel() { parts_.gameState.Activate(); }

void GameManager::FireJigsawLevel(const GameManagerEventArgs& args) {
  jigsawQuitState_ = args.stateToReturnAfterQuit;
  jigsawWonState_ = args.stateToReturnAfterWon;
  parts_.gameState.Activate();
}

void GameManager::Win() {
  if (jigsawWonState_) {
    jigsawWonState_->Activate();
  } else {
    if (auto* animation = winAnimation_.Get()) animation->Play();
    parts_.epicRaceIncrementScore.Invoke();
    parts_.currentLevel.SetValue(parts_.currentLevel.Value() + 1);
  }
  // FireNormalLevel does not clear the event's states, so each end must; a leftover would send the
  // next normal win to the event, uncounted.
  ResetState();
}

void GameManager::WinTowardsNextMatch() {
  if (!ReturnsToEvent()) parts_.epicRaceIncrementScore.Invoke();
}

void GameManager::Quit() {
  if (jigsawQuitState_) {
    jigsawQuitState_->Activate();
  } else {
    parts_.mainState.Activate();
  }
  ResetState();
}

void GameManager::ResetState() {
  jigsawQuitState_ = nullptr;
  jigsawWonState_ = nullptr;
}

}  // namespace shell
