// The synthesiser's building blocks: mono buffers at 44.1 kHz, voices that add themselves into a
// buffer (tones with FM and glides, filtered noise, plucked strings), and the effects that finish a
// sound (filters, a soft reverb, edge fades, normalisation). A loop is processed twice so that its
// filters and reverb enter the second pass with the state the end leaves, which makes the seam vanish.
#pragma once

#include <cstdint>
#include <vector>

namespace synth {

constexpr int kRate = 44100;
using Buffer = std::vector<float>;

int Samples(double seconds);
Buffer Silence(double seconds);

// A small deterministic random source, so that every build writes the same files.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  float Uniform();  // 0..1
  float Range(float low, float high) { return low + (high - low) * Uniform(); }

 private:
  uint64_t state_;
};

enum class Wave { Sine, SoftSaw, SoftSquare };

// Attack rise, decay towards a sustain level, and a release that ends exactly at the duration.
struct Envelope {
  double attack = 0.005;
  double decay = 0;  // time constant of the fall to `sustain`; 0 holds full level
  float sustain = 0;
  double release = 0.02;
  float At(double t, double duration) const;
};

struct Tone {
  double freq = 440;
  double endFreq = 0;  // glides exponentially to it when set
  double duration = 0.5;
  float gain = 0.5f;
  Wave wave = Wave::Sine;
  Envelope env;
  double fmRatio = 0;  // modulator frequency over carrier frequency; 0 for none
  double fmIndex = 0;  // in radians
  double fmDecay = 0;  // time constant of the index; 0 keeps it
  double vibratoRate = 0;
  double vibratoDepth = 0;  // fraction of the frequency
};
void AddTone(Buffer& out, double at, const Tone& tone);

enum class Filter { LowPass, BandPass, HighPass };

struct Noise {
  double duration = 0.3;
  float gain = 0.5f;
  Envelope env;
  Filter filter = Filter::BandPass;
  double freq = 1000;
  double endFreq = 0;  // sweeps exponentially to it when set
  double q = 1.0;
  uint64_t seed = 1;
};
void AddNoise(Buffer& out, double at, const Noise& noise);

// A plucked string: a burst of noise circulating in a damped delay line.
void AddPluck(Buffer& out, double at, double freq, double duration, float gain, float brightness, uint64_t seed);

void Mix(Buffer& out, const Buffer& source, double at, float gain = 1);
// Adds whatever lies past `length` back onto the start, so that a loop's tail rings into its head.
void Fold(Buffer& buffer, int length);

void LowPass(Buffer& buffer, double cutoff, bool loop = false);
void HighPass(Buffer& buffer, double cutoff, bool loop = false);
void Reverb(Buffer& buffer, float wet, float room, float damping, bool loop = false);
void FadeEdges(Buffer& buffer, double in, double out);
void Normalise(Buffer& buffer, float peakDb);

}  // namespace synth
