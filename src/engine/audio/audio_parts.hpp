// The inner records of Audio, shared by the files that implement it.
#pragma once

#include <string>

#include "engine/audio/audio.hpp"

namespace engine {

struct Audio::Group {
  std::string name;
  float db = 0;
  bool muted = false;
  float fadeFrom = 0;
  float fadeTo = 0;
  double fadeSeconds = 0;
  double fadeElapsed = 0;
  bool fading = false;
};

struct Audio::Sound {
  std::string name;
  double length = 0;
  Mix_Chunk* chunk = nullptr;
};

struct Audio::Voice {
  uint64_t serial = 0;
  SoundId sound;
  GroupId group;
  float gain = 1;
  float fade = 1;
  bool loop = false;
  double endsAt = 0;
  int channel = -1;
};

struct Audio::Deck {
  VoiceId voice;
  SoundId track;
  float level = 0;
  float target = 0;
  float rate = 0;
};

}  // namespace engine
