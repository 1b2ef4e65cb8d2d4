/*
 * Keeps the sound state in vectors of groups, sounds and voices, and lets SDL_mixer follow it.
 * Sound and group ids are indexes into vectors that only grow, so they stay good; voices come and
 * go, so they are found by serial number. Play ties a voice to a mixer channel, Step moves time
 * and fades, and changes of level end in ApplyVolume, which works out the channel's volume afresh
 * from the group's decibels, mute, gain and fade.
 */
#include "engine/audio/audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_parts.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {

constexpr std::string_view kChannel = "Audio";
constexpr int kFrequency = 44100;
constexpr int kMixerChannels = 24;
// Small enough for a tap to sound in the next frame, large enough not to starve on a busy frame.
constexpr int kBufferFrames = 1024;

float ClampDb(float db) { return std::clamp(db, Audio::kSilentDb, 0.0f); }

std::string DefaultFolder() {
  std::string folder;
  // The base path ends in a separator and must be freed by the caller. When it is null the folder
  // becomes relative to the working directory.
  if (char* base = SDL_GetBasePath()) {
    folder = base;
    SDL_free(base);
  }
  return folder + "assets/sound";
}

// The length in seconds read from the file itself, so that it is the same with or without a device.
double ReadLength(const std::string& path) {
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 bytes = 0;
  // -1 marks an unreadable file, which Load tells apart from a readable one of length 0.
  if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &bytes)) return -1;
  SDL_FreeWAV(buffer);
  // Bytes per sample frame: 16-bit stereo gives 16 / 8 * 2 = 4, so 176400 bytes at 44100 Hz last 1
  // second.
  const int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
  return frameBytes > 0 && spec.freq > 0 ? double(bytes) / frameBytes / spec.freq : 0;
}

}  // namespace

Audio::Audio(AudioOptions options) : folder_(options.folder.empty() ? DefaultFolder() : std::move(options.folder)) {
  // The order matters: these two take indexes 0 and 1, which kMusic and kSound name.
  AddGroup("Music");
  AddGroup("Sound");
  if (options.openDevice) {
    device_ = OpenDevice();
  } else {
    log::Info(kChannel, "Sound output is off; running silently");
  }
}

Audio::~Audio() {
  if (!device_) return;
  // Channels stop before their chunks are freed, and the chunks go before the mixer closes.
  Mix_HaltChannel(-1);
  for (auto& sound : sounds_) Mix_FreeChunk(sound.chunk);
  Mix_CloseAudio();
  if (ownsSdlAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::OpenDevice() {
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      log::Info(kChannel, "No audio output ({}); running silently", SDL_GetError());
      return false;
    }
    // Remembered so that only a subsystem started here is shut down here; one that was already
    // running is left alone.
    ownsSdlAudio_ = true;
  }
  if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
    log::Info(kChannel, "No audio device ({}); running silently", Mix_GetError());
    if (ownsSdlAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ownsSdlAudio_ = false;
    return false;
  }
  Mix_AllocateChannels(kMixerChannels);
  return true;
}

float Audio::DbFromLevel(float level) { return std::clamp(level, 0.0f, 1.0f) * 80 - 80; }

float Audio::LevelFromDb(float db) { return std::clamp((db + 80) / 80, 0.0f, 1.0f); }

int Audio::MixerVolume(float db, float gain) {
  if (db <= kSilentDb) return 0;
  // 20 dB is a factor of ten in amplitude: -20 dB with gain 0.5 gives 0.1 * 0.5 * 128 = 6.4,
  // rounded to 6.
  const float amplitude = std::pow(10.0f, ClampDb(db) / 20) * std::clamp(gain, 0.0f, 1.0f);
  return std::clamp(int(std::lround(amplitude * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

GroupId Audio::AddGroup(std::string_view name) {
  // A name already in use returns its existing group, with its volume and mute untouched.
  if (auto existing = FindGroup(name); existing.Valid()) return existing;
  groups_.push_back({.name = std::string(name)});
  return GroupId{int(groups_.size()) - 1};
}

GroupId Audio::FindGroup(std::string_view name) const {
  for (size_t i = 0; i < groups_.size(); ++i) {
    if (groups_[i].name == name) return GroupId{int(i)};
  }
  return {};
}

void Audio::SetGroupDb(GroupId group, float db) {
  if (!group.Valid() || group.index >= int(groups_.size())) return;
  groups_[group.index].db = ClampDb(db);
  // Ends a running fade, which would otherwise overwrite this value on the next Step.
  groups_[group.index].fading = false;
  ApplyGroup(group);
}

void Audio::FadeGroupDb(GroupId group, float db, double seconds) {
  if (!group.Valid() || group.index >= int(groups_.size())) return;
  // A fade without duration is a plain set, so Step never divides by a zero fadeSeconds.
  if (seconds <= 0) return SetGroupDb(group, db);
  auto& entry = groups_[group.index];
  // Starts from the present value, so replacing a fade midway causes no jump.
  entry.fadeFrom = entry.db;
  entry.fadeTo = ClampDb(db);
  entry.fadeSeconds = seconds;
  entry.fadeElapsed = 0;
  entry.fading = true;
}

float Audio::GroupDb(GroupId group) const {
  return group.Valid() && group.index < int(groups_.size()) ? groups_[group.index].db : kSilentDb;
}

void Audio::SetMuted(GroupId group, bool muted) {
  if (!group.Valid() || group.index >= int(groups_.size())) return;
  // The decibels are kept while muted, so unmuting returns to them, including any fade that ran on
  // meanwhile.
  groups_[group.index].muted = muted;
  ApplyGroup(group);
}

bool Audio::Muted(GroupId group) const {
  return group.Valid() && group.index < int(groups_.size()) && groups_[group.index].muted;
}

SoundId Audio::Load(std::string_view name) {
  for (size_t i = 0; i < sounds_.size(); ++i) {
    if (sounds_[i].name == name) return SoundId{int(i)};
  }
  const std::string path = folder_ + "/" + std::string(name) + ".wav";
  Sound sound{.name = std::string(name), .length = ReadLength(path)};
  if (sound.length < 0) {
    // A missing sound is a fault of the build, not of the machine, so it is reported either way.
    log::Error(kChannel, "Cannot read sound {}: {}", name, SDL_GetError());
    sound.length = 0;
  } else if (device_) {
    sound.chunk = Mix_LoadWAV(path.c_str());
    if (!sound.chunk) log::Error(kChannel, "Cannot decode sound {}: {}", name, Mix_GetError());
  }
  // A failed sound is stored too, with length 0: Play refuses it, and later loads of that name
  // neither read the file nor log again. One that was read but not decoded keeps its length and
  // plays silently for that time.
  sounds_.push_back(std::move(sound));
  return SoundId{int(sounds_.size()) - 1};
}

double Audio::Length(SoundId sound) const {
  return sound.Valid() && sound.index < int(sounds_.size()) ? sounds_[sound.index].length : 0;
}

VoiceId Audio::Play(SoundId sound, GroupId group, float gain, bool loop) {
  if (!sound.Valid() || sound.index >= int(sounds_.size()) || sounds_[sound.index].length <= 0) return {};
  // An unknown group falls back to kSound, so the group index in a stored voice can be used
  // unchecked by VoiceGain and ApplyVolume.
  if (!group.Valid() || group.index >= int(groups_.size())) group = kSound;
  Voice voice{.serial = nextSerial_++,
              .sound = sound,
              .group = group,
              .gain = std::clamp(gain, 0.0f, 1.0f),
              .loop = loop,
              .endsAt = time_ + sounds_[sound.index].length};
  if (Mix_Chunk* chunk = sounds_[sound.index].chunk) {
    // With no free channel this yields -1; the voice is still kept and runs its time in silence.
    voice.channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    // The mixer hands out a channel whose earlier sound has ended; forget that it was ours.
    for (auto& other : voices_) {
      if (other.channel == voice.channel) other.channel = -1;
    }
    // A channel keeps the volume of its previous sound, so it is set anew for each voice.
    ApplyVolume(voice);
  }
  voices_.push_back(voice);
  return VoiceId{voice.serial};
}

void Audio::Stop(VoiceId id) {
  if (Voice* voice = FindVoice(id)) {
    EndVoice(*voice);
    // Leaves decks_ alone, because StepDecks calls Stop from within its erase over decks_.
    std::erase_if(voices_, [&](const Voice& v) { return v.serial == id.serial; });
  }
}

void Audio::StopGroup(GroupId group) {
  for (auto& voice : voices_) {
    if (voice.group == group) EndVoice(voice);
  }
  std::erase_if(voices_, [&](const Voice& v) { return v.group == group; });
  // Runs after the voices are erased, since a deck is dropped when its voice can no longer be
  // found. A deck left behind would still count as current music.
  std::erase_if(decks_, [&](const Deck& deck) { return !FindVoice(deck.voice); });
}

bool Audio::IsPlaying(VoiceId id) const { return FindVoice(id) != nullptr; }

void Audio::EndVoice(Voice& voice) {
  // The channel check matters: the mixer takes -1 to mean all channels, so halting it would
  // silence every voice.
  if (device_ && voice.channel >= 0) Mix_HaltChannel(voice.channel);
  voice.channel = -1;
}

// The pointer leads into voices_ and holds only until that vector is changed.
Audio::Voice* Audio::FindVoice(VoiceId id) {
  auto found = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.serial == id.serial; });
  return found == voices_.end() ? nullptr : &*found;
}

const Audio::Voice* Audio::FindVoice(VoiceId id) const { return const_cast<Audio*>(this)->FindVoice(id); }

float Audio::VoiceGain(const Voice& voice) const {
  return groups_[voice.group.index].muted ? 0 : voice.gain * voice.fade;
}

void Audio::ApplyVolume(const Voice& voice) const {
  if (!device_ || voice.channel < 0) return;
  Mix_Volume(voice.channel, MixerVolume(groups_[voice.group.index].db, VoiceGain(voice)));
}

void Audio::ApplyGroup(GroupId group) {
  for (const auto& voice : voices_) {
    if (voice.group == group) ApplyVolume(voice);
  }
}

// Time moves first, so fades and endings see the new frame. Looped voices are never ended by time,
// only by Stop or StopGroup.
void Audio::Step(double seconds) {
  time_ += seconds;
  for (size_t i = 0; i < groups_.size(); ++i) {
    auto& group = groups_[i];
    if (!group.fading) continue;
    group.fadeElapsed += seconds;
    // Capped at 1 so that a long frame lands on the target: from 0 to -80 dB over 2 seconds, 0.5
    // seconds in gives t = 0.25 and -20 dB.
    const double t = std::min(1.0, group.fadeElapsed / group.fadeSeconds);
    group.db = float(group.fadeFrom + (group.fadeTo - group.fadeFrom) * t);
    group.fading = t < 1;
    ApplyGroup(GroupId{int(i)});
  }
  StepDecks(seconds);
  // A one-shot ends by game time; its tail on the mixer may still ring out, which nobody observes.
  std::erase_if(voices_, [&](const Voice& v) { return !v.loop && v.endsAt <= time_; });
}

}  // namespace engine
