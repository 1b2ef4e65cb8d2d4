// The three music loops. Each is sixteen bars over a slow chord cycle: a warm pad, a round bass, an
// arpeggio, a sparse tune drawn from a pentatonic scale and, for the match, light percussion. The
// loop is rendered with its tail folded onto its head, and its reverb and filters run as a loop, so
// the end flows into the start.
#include <algorithm>
#include <array>
#include <vector>

#include "instruments.hpp"
#include "recipes.hpp"

namespace synth {
namespace {

enum class Lead { Bell, Marimba, Pluck };

struct Song {
  double bpm;
  std::array<std::array<int, 4>, 8> chords;  // one for each two bars
  std::array<int, 8> roots;
  std::array<int, 8> scale;
  Lead arpeggio;
  Lead tune;
  bool percussion;
  uint64_t seed;
};

constexpr int kBars = 16;
constexpr int kBeatsPerChord = 8;
// Long enough for the reverb and the last notes to ring out onto the head of the loop.
constexpr double kTail = 4.0;

void Play(Buffer& out, Lead lead, double at, int note, double length, float gain, uint64_t seed) {
  switch (lead) {
    case Lead::Bell:
      return Bell(out, at, Note(note), length + 0.6, gain, 0.45f);
    case Lead::Marimba:
      return Marimba(out, at, Note(note), length + 0.3, gain);
    case Lead::Pluck:
      return AddPluck(out, at, Note(note), length + 0.8, gain * 1.4f, 0.5f, seed);
  }
}

void Bass(Buffer& out, double at, int note, double length, float gain) {
  AddTone(out, at,
          {.freq = Note(note),
           .duration = length,
           .gain = gain,
           .env = {.attack = 0.015, .decay = 0.7, .sustain = 0.45f, .release = 0.25},
           .fmRatio = 1,
           .fmIndex = 0.9,
           .fmDecay = 0.15});
}

void Harmony(Buffer& out, const Song& song, double beat) {
  static constexpr std::array kPattern{0, 1, 2, 3, 2, 1, 2, 3};
  for (int c = 0; c < int(song.chords.size()); ++c) {
    const double start = c * kBeatsPerChord * beat;
    PadChord(out, start, song.chords[size_t(c)], kBeatsPerChord * beat + 0.8, 0.1f);
    Bass(out, start, song.roots[size_t(c)], 3.5 * beat, 0.32f);
    Bass(out, start + 4 * beat, song.roots[size_t(c)], 2.5 * beat, 0.26f);
    Bass(out, start + 6.5 * beat, song.roots[size_t(c)] + 7, 1.4 * beat, 0.2f);
    for (int step = 0; step < kBeatsPerChord * 2; ++step) {
      const int note = song.chords[size_t(c)][size_t(kPattern[size_t(step % 8)])] + 12;
      const float accent = step % 4 == 0 ? 1.0f : 0.7f;
      Play(out, song.arpeggio, start + step * beat / 2, note, beat / 2, 0.09f * accent, song.seed + uint64_t(step));
    }
  }
}

// A tune that wanders the scale by small steps, resting at the end of every phrase.
void Tune(Buffer& out, const Song& song, double beat) {
  static const std::vector<std::vector<double>> kRhythms{{0, 1.5, 2, 3}, {0, 2, 2.5}, {0, 1, 2, 3},
                                                         {0.5, 1, 2},    {0, 3},      {0, 1.5, 3}};
  static constexpr std::array kSteps{-2, -1, -1, 0, 1, 1, 2};
  Rng rng(song.seed);
  int index = 3;
  for (int bar = 0; bar < kBars; ++bar) {
    const bool phraseEnd = bar % 4 == 3;
    const auto& rhythm = phraseEnd ? kRhythms[4] : kRhythms[size_t(rng.Uniform() * kRhythms.size())];
    for (size_t n = 0; n < rhythm.size(); ++n) {
      index = std::clamp(index + kSteps[size_t(rng.Uniform() * kSteps.size())], 0, int(song.scale.size()) - 1);
      const double next = n + 1 < rhythm.size() ? rhythm[n + 1] : 4;
      const double at = (bar * 4 + rhythm[n]) * beat;
      Play(out, song.tune, at, song.scale[size_t(index)], (next - rhythm[n]) * beat, 0.2f, song.seed + 99 + n);
    }
  }
}

// A soft kick on the first and third beats and a quiet shaker between the beats.
void Percussion(Buffer& out, double beat, uint64_t seed) {
  for (int b = 0; b < kBars * 4; ++b) {
    if (b % 2 == 0) {
      AddTone(out, b * beat,
              {.freq = 110,
               .endFreq = 48,
               .duration = 0.22,
               .gain = 0.3f,
               .env = {.attack = 0.002, .decay = 0.07, .release = 0.08}});
    }
    AddNoise(out, (b + 0.5) * beat,
             {.duration = 0.07,
              .gain = b % 4 == 3 ? 0.06f : 0.04f,
              .env = {.attack = 0.01, .decay = 0.02, .release = 0.03},
              .filter = Filter::HighPass,
              .freq = 6000,
              .q = 0.7,
              .seed = seed + uint64_t(b)});
  }
}

Buffer Render(const Song& song) {
  const double beat = 60 / song.bpm;
  const int length = Samples(kBars * 4 * beat);
  Buffer out(size_t(length + Samples(kTail)), 0.0f);
  Harmony(out, song, beat);
  Tune(out, song, beat);
  if (song.percussion) Percussion(out, beat, song.seed);
  Fold(out, length);
  LowPass(out, 8000, true);
  Reverb(out, 0.35f, 0.82f, 0.4f, true);
  return out;
}

// Home: unhurried, in F major.
constexpr Song kHome{.bpm = 84,
                     .chords = {{{53, 57, 60, 64},
                                 {50, 53, 57, 60},
                                 {50, 53, 58, 62},
                                 {52, 55, 60, 64},
                                 {53, 57, 60, 64},
                                 {52, 57, 60, 64},
                                 {50, 53, 58, 62},
                                 {52, 55, 60, 67}}},
                     .roots = {41, 38, 46, 36, 41, 45, 46, 36},
                     .scale = {65, 67, 69, 72, 74, 77, 79, 81},
                     .arpeggio = Lead::Bell,
                     .tune = Lead::Bell,
                     .percussion = false,
                     .seed = 301};

// The match: a little more pulse, in D major, so that play feels alive without pressing.
constexpr Song kMatch{.bpm = 96,
                      .chords = {{{54, 57, 62, 66},
                                  {54, 59, 62, 66},
                                  {55, 59, 62, 67},
                                  {52, 57, 61, 64},
                                  {54, 57, 62, 66},
                                  {54, 57, 61, 66},
                                  {55, 59, 62, 67},
                                  {52, 57, 61, 64}}},
                      .roots = {38, 35, 43, 33, 38, 42, 43, 45},
                      .scale = {62, 64, 66, 69, 71, 74, 76, 78},
                      .arpeggio = Lead::Marimba,
                      .tune = Lead::Bell,
                      .percussion = true,
                      .seed = 311};

// The second match track: plucked strings in A minor, warm and even.
constexpr Song kMatchTwo{.bpm = 88,
                         .chords = {{{57, 60, 64, 67},
                                     {53, 57, 60, 64},
                                     {55, 60, 64, 67},
                                     {55, 59, 62, 67},
                                     {57, 60, 64, 67},
                                     {55, 59, 64, 67},
                                     {53, 57, 60, 65},
                                     {55, 59, 62, 67}}},
                         .roots = {45, 41, 48, 43, 45, 40, 41, 43},
                         .scale = {64, 67, 69, 72, 74, 76, 79, 81},
                         .arpeggio = Lead::Pluck,
                         .tune = Lead::Marimba,
                         .percussion = true,
                         .seed = 321};

}  // namespace

std::vector<Recipe> MusicRecipes() {
  return {
      {"music_home", true, [] { return Render(kHome); }},
      {"music_match", true, [] { return Render(kMatch); }},
      {"music_match_2", true, [] { return Render(kMatchTwo); }},
  };
}

}  // namespace synth
