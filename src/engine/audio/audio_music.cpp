// Music on decks: each deck loops one track at a fade level that moves towards its target at a fixed
// speed, so a change of track is a cross-fade and a deck that reaches silence is let go.
#include <algorithm>

#include "engine/audio/audio.hpp"
#include "engine/audio/audio_parts.hpp"

namespace engine {

void Audio::PlayMusic(SoundId track, double fadeSeconds, float gain) {
  if (!track.Valid() || Length(track) <= 0) return;
  const float rate = fadeSeconds > 0 ? float(1 / fadeSeconds) : 0;
  bool found = false;
  for (auto& deck : decks_) {
    const bool mine = deck.track == track;
    found = found || mine;
    deck.target = mine ? 1 : 0;
    deck.rate = rate;
    if (Voice* voice = FindVoice(deck.voice); voice && mine) voice->gain = std::clamp(gain, 0.0f, 1.0f);
  }
  if (found) return StepDecks(0);
  const VoiceId voice = Play(track, kMusic, gain, true);
  decks_.push_back({.voice = voice, .track = track, .level = 0, .target = 1, .rate = rate});
  StepDecks(0);
}

void Audio::StopMusic(double fadeSeconds) {
  for (auto& deck : decks_) {
    deck.target = 0;
    deck.rate = fadeSeconds > 0 ? float(1 / fadeSeconds) : 0;
  }
  StepDecks(0);
}

SoundId Audio::CurrentMusic() const {
  auto playing = std::find_if(decks_.begin(), decks_.end(), [](const Deck& deck) { return deck.target > 0; });
  return playing == decks_.end() ? SoundId{} : playing->track;
}

float Audio::MusicLevel(SoundId track) const {
  auto deck = std::find_if(decks_.begin(), decks_.end(), [&](const Deck& d) { return d.track == track; });
  return deck == decks_.end() ? 0 : deck->level;
}

void Audio::StepDecks(double seconds) {
  for (auto& deck : decks_) {
    // A rate of zero means a cut rather than a fade.
    const float step = deck.rate > 0 ? float(deck.rate * seconds) : 1;
    deck.level =
        deck.level < deck.target ? std::min(deck.target, deck.level + step) : std::max(deck.target, deck.level - step);
    if (Voice* voice = FindVoice(deck.voice)) {
      voice->fade = deck.level;
      ApplyVolume(*voice);
    }
  }
  std::erase_if(decks_, [&](const Deck& deck) {
    if (deck.level > 0 || deck.target > 0) return false;
    Stop(deck.voice);
    return true;
  });
}

}  // namespace engine
