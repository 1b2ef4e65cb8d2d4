// Sounds of tiles on the table: placing, dealing, drawing, hiding, shaking, and the ticks that count.
#include "instruments.hpp"
#include "recipes.hpp"

namespace synth {
namespace {

// A tile set down: a woody click with a soft thump of the table under it.
void Place(Buffer& out, double at, double pitch, float gain, uint64_t seed) {
  WoodClick(out, at, pitch, gain, seed);
  AddTone(out, at,
          {.freq = 170,
           .endFreq = 120,
           .duration = 0.12,
           .gain = gain * 0.5f,
           .env = {.attack = 0.001, .decay = 0.03, .release = 0.03}});
}

// Tiles sliding over felt.
void Slide(Buffer& out, double at, double duration, float gain, uint64_t seed) {
  AddNoise(out, at,
           {.duration = duration,
            .gain = gain,
            .env = {.attack = duration * 0.3, .release = duration * 0.6},
            .filter = Filter::BandPass,
            .freq = 2200,
            .endFreq = 1500,
            .q = 0.8,
            .seed = seed});
}

// Several tiles landing in quick succession, each a little different.
void Clatter(Buffer& out, double at, int count, double spacing, double pitch, float gain, uint64_t seed) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    const double when = at + i * spacing + rng.Range(0, float(spacing * 0.4));
    Place(out, when, pitch * rng.Range(0.9f, 1.12f), gain * rng.Range(0.6f, 1.0f), seed + uint64_t(i));
  }
}

Buffer Pick(double pitch, uint64_t seed) {
  Buffer out = Silence(0.45);
  Slide(out, 0, 0.07, 0.12f, seed);
  Place(out, 0.05, pitch, 1, seed);
  Reverb(out, 0.25f, 0.7f, 0.4f);
  return out;
}

Buffer Spinner() {
  Buffer out = Silence(0.6);
  Place(out, 0.003, 560, 1, 11);
  Place(out, 0.045, 720, 0.6f, 12);
  // The spinner rings a little longer than an ordinary tile.
  AddTone(out, 0.01,
          {.freq = 380,
           .duration = 0.45,
           .gain = 0.18f,
           .env = {.attack = 0.003, .decay = 0.12, .release = 0.2},
           .fmRatio = 2,
           .fmIndex = 0.8,
           .fmDecay = 0.05});
  Reverb(out, 0.35f, 0.75f, 0.4f);
  return out;
}

Buffer Deal() {
  Buffer out = Silence(0.95);
  Slide(out, 0, 0.45, 0.1f, 21);
  Clatter(out, 0.02, 7, 0.075, 760, 0.8f, 22);
  Reverb(out, 0.25f, 0.7f, 0.4f);
  return out;
}

Buffer GatherUp() {
  Buffer out = Silence(0.6);
  Slide(out, 0, 0.35, 0.14f, 31);
  Clatter(out, 0.05, 4, 0.06, 640, 0.7f, 32);
  Reverb(out, 0.25f, 0.7f, 0.4f);
  return out;
}

Buffer Take() {
  Buffer out = Silence(0.55);
  Slide(out, 0, 0.18, 0.18f, 41);
  Place(out, 0.16, 820, 0.8f, 42);
  Reverb(out, 0.25f, 0.7f, 0.4f);
  return out;
}

Buffer Hide(double pitch, uint64_t seed) {
  Buffer out = Silence(0.55);
  Whoosh(out, 0, 0.22, 2600, 900, 0.2f, seed);
  Place(out, 0.18, pitch, 0.55f, seed + 1);
  Reverb(out, 0.25f, 0.7f, 0.4f);
  return out;
}

Buffer Shake() {
  Buffer out = Silence(0.85);
  Clatter(out, 0.003, 9, 0.05, 900, 0.6f, 51);
  Slide(out, 0, 0.5, 0.08f, 52);
  Reverb(out, 0.2f, 0.7f, 0.4f);
  return out;
}

Buffer Change() {
  Buffer out = Silence(0.7);
  Whoosh(out, 0, 0.3, 700, 3000, 0.3f, 61);
  AddTone(out, 0.12,
          {.freq = Note(79),
           .duration = 0.35,
           .gain = 0.12f,
           .env = {.attack = 0.004, .decay = 0.1, .release = 0.15},
           .fmRatio = 2,
           .fmIndex = 1,
           .fmDecay = 0.08});
  Place(out, 0.28, 780, 0.8f, 62);
  Reverb(out, 0.3f, 0.75f, 0.4f);
  return out;
}

// A small wooden block, short enough to be heard under anything.
Buffer Tick() {
  Buffer out = Silence(0.25);
  WoodClick(out, 0.003, 1500, 1, 71);
  return out;
}

// Four soft ticks that repeat seamlessly while a score counts up.
Buffer ScoreLoop() {
  constexpr double kStep = 0.125;
  Buffer out = Silence(4 * kStep + 0.2);
  for (int i = 0; i < 4; ++i) {
    WoodClick(out, i * kStep, i % 2 ? 1250 : 1400, i % 2 ? 0.7f : 1, 81 + uint64_t(i));
  }
  Fold(out, Samples(4 * kStep));
  return out;
}

}  // namespace

std::vector<Recipe> TableRecipes() {
  return {
      {"domino_pick_1", false, [] { return Pick(700, 1); }},
      {"domino_pick_2", false, [] { return Pick(780, 2); }},
      {"spinner", false, Spinner},
      {"domino_open", false, Deal},
      {"domino_close", false, GatherUp},
      {"domino_take", false, Take},
      {"domino_hide_1", false, [] { return Hide(660, 3); }},
      {"domino_hide_2", false, [] { return Hide(600, 5); }},
      {"shake", false, Shake},
      {"change", false, Change},
      {"timer", false, Tick},
      {"score_loop", true, ScoreLoop},
  };
}

}  // namespace synth
