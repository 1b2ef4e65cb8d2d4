/*
 * Builds each instrument by layering AddTone and AddNoise voices into the caller's buffer, with
 * times in seconds and pitches in hertz. No state is kept between calls, so a note depends on its
 * arguments alone, and noise takes its seed from the caller. Layers overlap, so their sum can
 * exceed `gain`; Finish sets the final peak later.
 */
#include "instruments.hpp"

#include <array>
#include <cmath>

namespace synth {

// Equal temperament with A4 = 69 at 440 Hz: 81 gives 440 * 2^(12/12) = 880. Fractions are valid,
// and PadChord relies on them for detuning.
double Note(double midi) { return 440 * std::pow(2.0, (midi - 69) / 12); }

void WoodClick(Buffer& out, double at, double pitch, float gain, uint64_t seed) {
  struct Mode {
    double ratio;
    float level;
    double decay;
  };
  // The ratios are not whole numbers, so the partials don't fuse into a clear note: a pitch of
  // 1000 rings at 1000, 2320, 4250 and 6630 Hz. Higher modes are quieter and die sooner, leaving
  // the lowest to end the sound.
  static constexpr std::array kModes{Mode{1.0, 1.0f, 0.040}, Mode{2.32, 0.45f, 0.022}, Mode{4.25, 0.22f, 0.013},
                                     Mode{6.63, 0.10f, 0.008}};
  for (const auto& mode : kModes) {
    AddTone(out, at,
            {.freq = pitch * mode.ratio,
             .duration = 0.2,
             .gain = gain * mode.level,
             .env = {.attack = 0.0008, .decay = mode.decay, .release = 0.02}});
  }
  AddNoise(out, at,
           {.duration = 0.03,
            .gain = gain * 0.8f,
            .env = {.attack = 0.0005, .decay = 0.005, .release = 0.01},
            .freq = pitch * 3,
            .q = 1.2,
            .seed = seed});
}

void Bell(Buffer& out, double at, double freq, double duration, float gain, float brightness) {
  AddTone(out, at,
          {.freq = freq,
           .duration = duration,
           .gain = gain,
           .env = {.attack = 0.003, .decay = duration * 0.35, .release = duration * 0.3},
           .fmRatio = 3.5,
           .fmIndex = 1.6 * brightness,
           .fmDecay = 0.25});
  // A quiet fundamental an octave down rounds the tone.
  AddTone(out, at,
          {.freq = freq / 2,
           .duration = duration,
           .gain = gain * 0.25f,
           .env = {.attack = 0.01, .decay = duration * 0.4, .release = duration * 0.3}});
}

void Marimba(Buffer& out, double at, double freq, double duration, float gain) {
  AddTone(out, at,
          {.freq = freq,
           .duration = duration,
           .gain = gain,
           .env = {.attack = 0.002, .decay = 0.28, .release = 0.08},
           .fmRatio = 4,
           .fmIndex = 1.8,
           .fmDecay = 0.025});
}

void Whoosh(Buffer& out, double at, double duration, double from, double to, float gain, uint64_t seed) {
  AddNoise(out, at,
           {.duration = duration,
            .gain = gain,
            .env = {.attack = duration * 0.55, .release = duration * 0.45},
            .freq = from,
            .endFreq = to,
            .q = 1.4,
            .seed = seed});
}

void PadChord(Buffer& out, double at, std::span<const int> notes, double duration, float gain) {
  // Offsets in semitones. They are unequal, so the outer voices beat against the middle one at
  // different rates: about 1.8 and 1.5 Hz at 440 Hz.
  static constexpr std::array kDetune{-0.07, 0.0, 0.06};
  for (int note : notes) {
    for (double detune : kDetune) {
      AddTone(out, at,
              {.freq = Note(note + detune),
               .duration = duration,
               .gain = gain / float(kDetune.size()),
               .wave = Wave::SoftSaw,
               .env = {.attack = 0.9, .decay = 3.0, .sustain = 0.7f, .release = 1.2},
               .vibratoRate = 0.3,
               .vibratoDepth = 0.0015});
    }
  }
}

}  // namespace synth
