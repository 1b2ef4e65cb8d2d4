// A sound description: the clips of one game sound per language, how loud each may be, which group
// it plays on and whether it loops, keeps its own stoppable source or guards against quick repeats.
// Game code plays descriptions and never picks clips or volumes itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.hpp"

namespace foundation {

class AudioSystem;

struct VolumeRange {
  float min = 1;
  float max = 1;
};

struct ClipData {
  std::string_view clip;  // a name of the generated sound list
  VolumeRange volumeRange;
};

struct Sounds {
  std::string langKey = "default";
  std::vector<ClipData> clips;
};

class AudioData : public engine::Trackable {
 public:
  AudioSystem* audioSystem = nullptr;
  std::vector<Sounds> sounds;
  std::string mixerChannel;
  bool useDifferentAudioSource = false;
  bool isLoop = false;
  bool useDelayBetweenSounds = false;
  float delayBetweenSounds = 0;

  // Asks the audio system for variant 0, then records the request's real time even when the
  // request made no sound, so that a stream of requests stays guarded.
  void Play();
  // Plays after `delay` seconds of game time; the call ends with this description.
  void PlayDelayed(float delay);
  // Stops the dedicated sources of variant 0; pooled sounds cannot be stopped and play on.
  void Stop();

  // Real time of the last request; none before the first, so the first request always sounds.
  std::optional<double> LastPlayed() const { return lastPlayed_; }
  const std::vector<ClipData>& Clips() const;

 private:
  std::optional<double> lastPlayed_;
};

}  // namespace foundation
