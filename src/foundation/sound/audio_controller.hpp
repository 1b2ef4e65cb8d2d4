// Every sound and music track of the game, each behind one play operation, so that callers never
// choose clips, volumes or groups. Lives for the life of the app.
#pragma once

#include "engine/task/task.hpp"
#include "foundation/sound/audio_data.hpp"
#include "foundation/variables/serializers.hpp"

namespace foundation {

class AudioSystem;

class AudioController {
 public:
  // `music2Enabled` is the remote switch between the two gameplay tracks.
  AudioController(AudioSystem& system, const BoolVariable& music2Enabled);
  AudioController(const AudioController&) = delete;
  AudioController& operator=(const AudioController&) = delete;

  void PlayGameplayMusic();
  // After a short pause, so that the gameplay track outlasts the screen change.
  engine::Task<> PlayMenuMusic();

  void PlayMatchmaking() { matchmaking.Play(); }
  void PlayFoundPlayer() { foundPlayer.Play(); }
  void PlayWhooshMain() { whooshMain.Play(); }
  void PlayWhooshMenu() { whooshMenu.Play(); }
  void PlayUnlockItem() { unlockedItem.Play(); }
  void PlayDominoOpen(float delay = 0) { dominoOpen.PlayDelayed(delay); }
  void PlayDominoClose() { dominoClose.Play(); }
  void PlayDominoSpinner() { spinner.Play(); }
  void PlayShake() { shake.Play(); }
  void PlayShowDominoes() { spy.Play(); }
  void PlayDominoChange() { change.Play(); }
  void PlayDominoHide1(float delay = 0) { dominoHide1.PlayDelayed(delay); }
  void PlayDominoHide2(float delay = 0) { dominoHide2.PlayDelayed(delay); }
  void PlayWhooshClose1() { whooshClose1.Play(); }
  void PlayDominoTake(float delay = 0) { dominoTake.PlayDelayed(delay); }
  void PlayPoints1() { dominoPoints1.Play(); }
  void PlayPoints2() { dominoPoints2.Play(); }
  void PlayLuckyDraw(float delay = 0) { luckyDraw.PlayDelayed(delay); }
  void PlayCongratulations() { congratulations.Play(); }
  void PlayRoundLost() { roundLost.Play(); }
  void PlayScoreLoop(float delay = 0) { scoreLoop.PlayDelayed(delay); }
  void PlayExp(float delay = 0) { exp.PlayDelayed(delay); }
  void PlayCoins(float delay = 0) { coins.PlayDelayed(delay); }
  void PlayRewardPanel(float delay = 0) { rewardPanel.PlayDelayed(delay); }
  void PlayPadlockBreak(float delay = 0) { padlock.PlayDelayed(delay); }
  void PlayTimer(float delay = 0) { timer.PlayDelayed(delay); }
  void PlayRewardEffect(float delay = 0) { rewardEffect.PlayDelayed(delay); }
  // Successive placements alternate between the two pick sounds, the first pick of a run first.
  void PlayDominoPick();
  void PlayLocked() { locked.Play(); }
  void PlayFireworks() { fireworks.Play(); }
  void PlayFireworksRocket() { fireworksRocket.Play(); }
  void PlayGoldenTile() { goldenTile.Play(); }
  void PlayWheelTick() { wheelTick.Play(); }
  void PlayWheelWin() { wheelWin.Play(); }
  void PlayBoxOpen(float delay = 0) { boxOpen.PlayDelayed(delay); }

  AudioData menuMusic, gameplayMusic, gameplayMusic2;
  AudioData matchmaking, foundPlayer, whooshMain, whooshMenu, unlockedItem, dominoOpen, dominoClose, dominoPick1,
      dominoPick2, spinner, shake, click, spy, change, dominoHide1, dominoHide2, whooshClose1, dominoTake,
      dominoPoints1, dominoPoints2, luckyDraw, congratulations, roundLost, scoreLoop, exp, rewardPanel, coins, padlock,
      timer, rewardEffect, locked, fireworks, fireworksRocket, goldenTile, wheelTick, wheelWin, boxOpen;
  int pickIndex = 0;

 private:
  const BoolVariable& music2Enabled_;
};

}  // namespace foundation
