/*
 * Turns a play request into an engine voice: the description hands itself to its system, which
 * picks a clip at random and sends it down a pooled or a dedicated path. Both paths put the start
 * off through a routine tied to the system, so the voice exists only once that callback has run.
 * Dedicated sources live in a map by clip name, and removing one there also cancels its waiting
 * start. Initialize must come first, since Play drops requests until then.
 */
#include "foundation/sound/audio_system.hpp"

#include "engine/core/log.hpp"
#include "foundation/bus/analytics.hpp"

namespace foundation {

namespace {
constexpr std::string_view kChannel = "Audio";
const std::vector<ClipData> kNoClips;
}  // namespace

void AudioData::Play() {
  if (!audioSystem) return;
  audioSystem->Play(*this);
  // Stored after the call because PlayPooled compares with the previous request; stored before it,
  // the gap would be about 0 and a guarded sound would stay silent.
  lastPlayed_ = audioSystem->RealTime();
}

void AudioData::PlayDelayed(float delay) {
  if (!audioSystem) return;
  audioSystem->GetRoutines().After(*this, delay, [this] { Play(); });
}

void AudioData::Stop() {
  if (!useDifferentAudioSource) {
    engine::log::Error(kChannel,
                       "You are trying to stop a sound that does not using a different audio source every time");
    return;
  }
  if (audioSystem) audioSystem->Stop(*this);
}

const std::vector<ClipData>& AudioData::Clips() const { return sounds.empty() ? kNoClips : sounds.front().clips; }

AudioSystem::AudioSystem(AudioServices services, AudioSettings settings) : services_(services), settings_(settings) {}

void AudioSystem::Initialize() {
  if (initialized_) return;
  initialized_ = true;
  Follow(settings_.sound, engine::Audio::kSound, "sound_changed");
  Follow(settings_.music, engine::Audio::kMusic, "music_changed");
}

void AudioSystem::Follow(BoolVariable& flag, engine::GroupId group, std::string_view analyticsEvent) {
  // The starting level is set at once, without a fade or an analytics event; those belong to later
  // changes.
  services_.audio.SetGroupDb(group, ToDb(flag.Value() ? 1.0f : 0.0f));
  // Callbacks of assignments made before the start (the stored settings loading) arrive after it;
  // only a value other than the one applied is a change of the setting.
  subscriptions_ += flag.Subscribe([this, &flag, group, analyticsEvent, applied = flag.Value()]() mutable {
    if (flag.Value() == applied) return;
    applied = flag.Value();
    services_.audio.FadeGroupDb(group, ToDb(flag.Value() ? 1.0f : 0.0f), settings_.fadeDuration);
    settings_.analytics.LogEvent(std::string(analyticsEvent), "is_on", BoolSerializer::Serialize(flag.Value()));
  });
}

float AudioSystem::Volume(std::string_view parameter) const {
  if (parameter == kMusicVolume) return FromDb(services_.audio.GroupDb(engine::Audio::kMusic));
  if (parameter == kSoundVolume) return FromDb(services_.audio.GroupDb(engine::Audio::kSound));
  return 0;
}

void AudioSystem::Play(AudioData& data, std::function<void(engine::VoiceId)> onStarted) {
  if (!initialized_) {
    engine::log::Warning(kChannel, "AudioSystem not initialized, cannot play audio data.");
    return;
  }
  const ClipData* clip = PickClip(data);
  if (!clip) return;
  if (data.useDifferentAudioSource) {
    PlayDedicated(data, *clip, std::move(onStarted));
  } else {
    PlayPooled(data, *clip, std::move(onStarted));
  }
}

void AudioSystem::Stop(AudioData& data) {
  for (const ClipData& clip : data.Clips()) {
    auto found = audioSources_.find(clip.clip);
    if (found == audioSources_.end()) continue;
    services_.audio.Stop(found->second->voice);
    found->second->voice = {};
    // The map holds the only lasting reference, so erasing it makes a start still waiting in
    // PlayDedicated find an expired weak pointer and play nothing.
    audioSources_.erase(found);
  }
}

engine::VoiceId AudioSystem::DedicatedVoice(std::string_view clip) const {
  auto found = audioSources_.find(clip);
  return found == audioSources_.end() ? engine::VoiceId{} : found->second->voice;
}

const ClipData* AudioSystem::PickClip(const AudioData& data) {
  const auto& clips = data.Clips();
  if (clips.empty()) return nullptr;
  // The index relies on Range leaving out its upper bound: with 3 clips it must give 0, 1 or 2.
  return &clips[services_.random.Range(0, static_cast<int>(clips.size()))];
}

float AudioSystem::PickVolume(const ClipData& clip) {
  return services_.random.Range(clip.volumeRange.min, clip.volumeRange.max);
}

engine::GroupId AudioSystem::GroupOf(const AudioData& data) const {
  const auto group = services_.audio.FindGroup(data.mixerChannel);
  return group.Valid() ? group : engine::Audio::kSound;
}

void AudioSystem::PlayPooled(AudioData& data, const ClipData& clip, std::function<void(engine::VoiceId)> onStarted) {
  const auto last = data.LastPlayed();
  // With a guard of 0.03 and requests at 0, 0.02 and 0.04 seconds, only the first sounds: silent
  // requests move the last time too, so the third again comes just 0.02 after its predecessor.
  if (data.useDelayBetweenSounds && last && RealTime() - *last < data.delayBetweenSounds) return;
  const auto sound = services_.audio.Load(clip.clip);
  const float volume = PickVolume(clip);
  const auto group = GroupOf(data);
  const bool loop = data.isLoop;
  const std::string_view name = clip.clip;
  services_.routines.After(*this, 0, [this, sound, volume, group, loop, name, onStarted = std::move(onStarted)] {
    const auto voice = services_.audio.Play(sound, group, volume, loop);
    if (onStarted) onStarted(voice);
    playingClips_.insert(name);
    if (loop) return;
    services_.routines.After(*this, services_.audio.Length(sound), [this, name] {
      // The multiset has one entry per started voice. When two plays of a clip overlap, erasing by
      // iterator takes out one entry and IsPlaying stays true for the other; erasing by name would
      // remove both.
      if (auto found = playingClips_.find(name); found != playingClips_.end()) playingClips_.erase(found);
    });
  });
}

void AudioSystem::PlayDedicated(const AudioData& data, const ClipData& clip,
                                std::function<void(engine::VoiceId)> onStarted) {
  auto& source = audioSources_[clip.clip];
  if (!source) {
    source = std::make_shared<Source>(Source{services_.audio.Load(clip.clip), GroupOf(data), data.isLoop, {}});
  }
  std::weak_ptr<Source> weak = source;
  const float volume = PickVolume(clip);
  services_.routines.After(*this, 0, [this, weak, volume, onStarted = std::move(onStarted)] {
    auto kept = weak.lock();
    if (!kept) return;
    // Replays share the source, so the old voice is stopped first; two requests for a clip in one
    // frame end with a single voice, that of the later start.
    services_.audio.Stop(kept->voice);
    kept->voice = services_.audio.Play(kept->sound, kept->group, volume, kept->loop);
    if (onStarted) onStarted(kept->voice);
  });
}

}  // namespace foundation
