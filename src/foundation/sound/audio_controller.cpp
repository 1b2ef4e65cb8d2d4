/*
 * Fills in the description of each game sound once, in the constructor, and points them all at one
 * AudioSystem, which must outlive the controller. Looping tracks get their own source so that the
 * music methods can stop them, while the table entries are pooled one-shots. Switching between
 * menu and gameplay stops the other side's music before the new track is requested.
 */
#include "foundation/sound/audio_controller.hpp"

#include <chrono>

#include "engine/task/frame_loop.hpp"
#include "foundation/sound/audio_system.hpp"
#include "sounds.hpp"

namespace foundation {

namespace {

using namespace std::chrono_literals;

// Long enough for the screen change to finish under the gameplay track.
constexpr auto kMenuMusicPause = 250ms;

struct Description {
  std::string_view clip;
  VolumeRange volume{1, 1};
  float repeatGuard = 0;  // seconds; 0 lets every request sound
};

// A guard of 0 leaves the delay check off and one above 0 turns it on: click gets 0.05, so a
// request less than 50 ms after the previous one is silent. The single "default" entry is the one
// Clips() returns.
void Describe(AudioData& data, AudioSystem& system, const Description& description) {
  data.audioSystem = &system;
  data.sounds = {Sounds{"default", {ClipData{description.clip, description.volume}}}};
  data.mixerChannel = "Sound";
  data.useDelayBetweenSounds = description.repeatGuard > 0;
  data.delayBetweenSounds = description.repeatGuard;
}

// Music and loops keep their own source, since only such sounds can be stopped.
void DescribeLoop(AudioData& data, AudioSystem& system, std::string_view clip, std::string_view channel) {
  Describe(data, system, {clip});
  // Describe sets the mixer channel to "Sound", so the caller's channel has to be written after
  // it.
  data.mixerChannel = channel;
  data.useDifferentAudioSource = true;
  data.isLoop = true;
}

}  // namespace

AudioController::AudioController(AudioSystem& system, const BoolVariable& music2Enabled)
    : music2Enabled_(music2Enabled) {
  DescribeLoop(menuMusic, system, sounds::kMusicHome, "Music");
  DescribeLoop(gameplayMusic, system, sounds::kMusicMatch, "Music");
  DescribeLoop(gameplayMusic2, system, sounds::kMusicMatch2, "Music");
  DescribeLoop(scoreLoop, system, sounds::kScoreLoop, "Sound");
  // Entries that name no range or guard play at level 1 and without a guard; a range such as
  // {0.8f, 1} lets the volume vary from play to play.
  const std::pair<AudioData*, Description> table[] = {
      {&matchmaking, {sounds::kMatchmaking}},
      {&foundPlayer, {sounds::kFoundPlayer}},
      {&whooshMain, {sounds::kWhooshMain, {0.8f, 1}, 0.1f}},
      {&whooshMenu, {sounds::kWhooshMenu, {0.8f, 1}, 0.1f}},
      {&unlockedItem, {sounds::kUnlockedItem}},
      {&dominoOpen, {sounds::kDominoOpen}},
      {&dominoClose, {sounds::kDominoClose}},
      {&dominoPick1, {sounds::kDominoPick1, {0.9f, 1}}},
      {&dominoPick2, {sounds::kDominoPick2, {0.9f, 1}}},
      {&spinner, {sounds::kSpinner}},
      {&shake, {sounds::kShake}},
      {&click, {sounds::kClick, {1, 1}, 0.05f}},
      {&spy, {sounds::kSpy}},
      {&change, {sounds::kChange}},
      {&dominoHide1, {sounds::kDominoHide1}},
      {&dominoHide2, {sounds::kDominoHide2}},
      {&whooshClose1, {sounds::kWhooshClose, {0.8f, 1}, 0.1f}},
      {&dominoTake, {sounds::kDominoTake}},
      {&dominoPoints1, {sounds::kPoints1}},
      {&dominoPoints2, {sounds::kPoints2}},
      {&luckyDraw, {sounds::kLuckyDraw}},
      {&congratulations, {sounds::kCongratulations}},
      {&roundLost, {sounds::kRoundLost}},
      {&exp, {sounds::kExp, {1, 1}, 0.08f}},
      {&rewardPanel, {sounds::kRewardPanel}},
      {&coins, {sounds::kCoins, {1, 1}, 0.08f}},
      {&padlock, {sounds::kPadlock}},
      {&timer, {sounds::kTimer}},
      {&rewardEffect, {sounds::kRewardEffect, {1, 1}, 0.05f}},
      {&locked, {sounds::kLocked}},
      {&fireworks, {sounds::kFireworks, {0.85f, 1}}},
      {&fireworksRocket, {sounds::kFireworksRocket}},
      {&goldenTile, {sounds::kGoldenTile}},
      // A fast spin passes a border every frame or two; the guard keeps the ticks apart.
      {&wheelTick, {sounds::kWheelTick, {0.9f, 1}, 0.03f}},
      {&wheelWin, {sounds::kWheelWin}},
      {&boxOpen, {sounds::kBoxOpen}},
  };
  for (const auto& [data, description] : table) Describe(*data, system, description);
}

void AudioController::PlayGameplayMusic() {
  menuMusic.Stop();
  (music2Enabled_.Value() ? gameplayMusic2 : gameplayMusic).Play();
}

engine::Task<> AudioController::PlayMenuMusic() {
  co_await engine::Delay(kMenuMusicPause);
  // The remote switch may have changed since the match began, so both tracks are stopped; Stop
  // does nothing for one that has no source.
  gameplayMusic.Stop();
  gameplayMusic2.Stop();
  menuMusic.Play();
}

void AudioController::PlayDominoPick() {
  (pickIndex % 2 == 1 ? dominoPick2 : dominoPick1).Play();
  // Starting from 0, the index gives dominoPick1, then dominoPick2 at 1, then dominoPick1 again at
  // 2.
  ++pickIndex;
}

}  // namespace foundation
