// Plays sound descriptions on the engine's audio and applies the player's sound and music settings
// to the "SoundVolume" and "MusicVolume" levels of the mixer, reporting each change to analytics.
// Pooled descriptions take a fresh voice per play; dedicated ones keep one voice per clip, which is
// what can be stopped. Starting a voice waits one frame, as a source does on the device.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string_view>

#include "engine/audio/audio.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/event.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/routines.hpp"
#include "foundation/sound/audio_data.hpp"
#include "foundation/variables/serializers.hpp"

namespace foundation {

class CustomAnalyticsShortcuts;

struct AudioServices {
  engine::Audio& audio;
  const engine::Clock& clock;
  engine::Random& random;
  engine::Routines& routines;
};

struct AudioSettings {
  BoolVariable& music;
  BoolVariable& sound;
  CustomAnalyticsShortcuts& analytics;
  double fadeDuration = 0.5;
};

class AudioSystem : public engine::Trackable {
 public:
  static constexpr std::string_view kMusicVolume = "MusicVolume";
  static constexpr std::string_view kSoundVolume = "SoundVolume";

  AudioSystem(AudioServices services, AudioSettings settings);

  // Sets both levels from the flags and follows later changes of them.
  void Initialize();
  bool Initialized() const { return initialized_; }

  void Play(AudioData& data, std::function<void(engine::VoiceId)> onStarted = {});
  void Stop(AudioData& data);

  // A mixer level by its parameter name, linear 0..1; unknown names read 0.
  float Volume(std::string_view parameter) const;
  static float ToDb(float level) { return engine::Audio::DbFromLevel(level); }
  static float FromDb(float db) { return engine::Audio::LevelFromDb(db); }

  bool IsPlaying(std::string_view clip) const { return playingClips_.contains(clip); }
  // The voice of a clip's dedicated source; invalid before its start frame or after a stop.
  engine::VoiceId DedicatedVoice(std::string_view clip) const;
  double RealTime() const { return services_.clock.RealTime(); }
  engine::Routines& GetRoutines() { return services_.routines; }

 private:
  // A voice kept for one clip; a source stopped before its start frame never starts.
  struct Source {
    engine::SoundId sound;
    engine::GroupId group;
    bool loop = false;
    engine::VoiceId voice;
  };

  const ClipData* PickClip(const AudioData& data);
  float PickVolume(const ClipData& clip);
  engine::GroupId GroupOf(const AudioData& data) const;
  void PlayPooled(AudioData& data, const ClipData& clip, std::function<void(engine::VoiceId)> onStarted);
  void PlayDedicated(const AudioData& data, const ClipData& clip, std::function<void(engine::VoiceId)> onStarted);
  void Follow(BoolVariable& flag, engine::GroupId group, std::string_view analyticsEvent);

  AudioServices services_;
  AudioSettings settings_;
  bool initialized_ = false;
  std::map<std::string_view, std::shared_ptr<Source>, std::less<>> audioSources_;
  std::multiset<std::string_view, std::less<>> playingClips_;
  engine::Subscriptions subscriptions_;
};

}  // namespace foundation
