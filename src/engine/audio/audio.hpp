// The game's sound output: sounds loaded once from WAV files, played one-shot or looped on named
// groups whose volumes are set in decibels, and music on two looped decks that fade and cross-fade.
// Everything the game can observe (voices, fades, levels) advances only through Step, so a run gives
// the same results with a device, with the dummy driver, or with no audio at all; the mixer merely
// follows. With no device every call still keeps that state and produces no sound. The mixer is one
// per process, so one Audio lives at a time, and it is called from the main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;

namespace engine {

struct SoundId {
  int index = -1;
  bool Valid() const { return index >= 0; }
  friend bool operator==(SoundId, SoundId) = default;
};

struct GroupId {
  int index = -1;
  bool Valid() const { return index >= 0; }
  friend bool operator==(GroupId, GroupId) = default;
};

// One playing sound, to stop it or ask whether it still plays. Stale handles are harmless.
struct VoiceId {
  uint64_t serial = 0;
  bool Valid() const { return serial != 0; }
};

struct AudioOptions {
  // Holds the WAV files; empty means `assets/sound/` next to the executable.
  std::string folder;
  // False runs silently without asking for a device, as on a machine with none.
  bool openDevice = true;
};

class Audio {
 public:
  static constexpr float kSilentDb = -80;
  static constexpr GroupId kMusic{0};
  static constexpr GroupId kSound{1};

  explicit Audio(AudioOptions options = {});
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  bool HasDevice() const { return device_; }

  // A 0..1 level such as a settings slider, as decibels on the -80..0 scale, and back.
  static float DbFromLevel(float level);
  static float LevelFromDb(float db);
  // The mixer's 0..128 volume for a linear gain, after a group's decibels.
  static int MixerVolume(float db, float gain);

  GroupId AddGroup(std::string_view name);
  // For names that come from data; unknown names give an invalid id.
  GroupId FindGroup(std::string_view name) const;
  void SetGroupDb(GroupId group, float db);
  // Moves the group's decibels to `db` over `seconds` of Step time, replacing a running fade.
  void FadeGroupDb(GroupId group, float db, double seconds);
  float GroupDb(GroupId group) const;
  void SetMuted(GroupId group, bool muted);
  bool Muted(GroupId group) const;

  // Loads `<folder>/<name>.wav` the first time; later calls return the same sound.
  SoundId Load(std::string_view name);
  double Length(SoundId sound) const;

  // `gain` is linear, 0..1, on top of the group's volume.
  VoiceId Play(SoundId sound, GroupId group = kSound, float gain = 1, bool loop = false);
  void Stop(VoiceId voice);
  void StopGroup(GroupId group);
  bool IsPlaying(VoiceId voice) const;

  // Starts `track` looping on the Music group, fading in over `fadeSeconds` while whatever played
  // before fades out over the same time. Asking for the track that plays already changes nothing.
  void PlayMusic(SoundId track, double fadeSeconds = 1.0, float gain = 1);
  void StopMusic(double fadeSeconds = 1.0);
  SoundId CurrentMusic() const;
  // The fade level, 0..1, at which `track` plays now; 0 when it does not play.
  float MusicLevel(SoundId track) const;

  // Advances voices and fades by one frame of game time.
  void Step(double seconds);

 private:
  struct Group;
  struct Sound;
  struct Voice;
  struct Deck;

  bool OpenDevice();
  void ApplyVolume(const Voice& voice) const;
  void ApplyGroup(GroupId group);
  void EndVoice(Voice& voice);
  Voice* FindVoice(VoiceId id);
  const Voice* FindVoice(VoiceId id) const;
  void StepDecks(double seconds);
  float VoiceGain(const Voice& voice) const;

  std::string folder_;
  bool device_ = false;
  bool ownsSdlAudio_ = false;
  double time_ = 0;
  uint64_t nextSerial_ = 1;
  std::vector<Group> groups_;
  std::vector<Sound> sounds_;
  std::vector<Voice> voices_;
  std::vector<Deck> decks_;
};

}  // namespace engine
