/*
 * Voices add themselves into float buffers that already have their final length, and later passes
 * reshape the whole buffer in place. A voice starts at a time in seconds, is cut where the buffer
 * ends and adds to what is there, so voices can overlap in any order. Oscillators read waveform
 * tables built once, and noise and plucks draw from seeded generators, so equal arguments give
 * equal sound. The filters and the reverb keep their memory outside the pass they run, which lets
 * a loop's second pass continue from the first. Nothing limits the sum until the peak is scaled,
 * so that step belongs last.
 */
#include "dsp.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr int kTableSize = 4096;

// One cycle of a waveform with few enough harmonics to stay soft and free of aliasing.
class Table {
 public:
  Table(int harmonics, int step, double rolloff) {
    // Runs one entry past the cycle, repeating the first value, so that At can read index + 1
    // without wrapping. A step of 2 keeps only odd harmonics: 9 and 2 give n = 1, 3, 5, 7, 9.
    for (int i = 0; i <= kTableSize; ++i) {
      double value = 0;
      for (int n = 1; n <= harmonics; n += step)
        value += std::pow(rolloff, n - 1) / n * std::sin(kTwoPi * n * i / kTableSize);
      values_[i] = float(value);
    }
    // A sum of sines mirrors itself about zero, so the highest value is also the largest
    // magnitude.
    const float peak = *std::max_element(values_.begin(), values_.end());
    for (auto& value : values_) value /= peak;
  }
  float At(double phase) const {
    // Phase counts cycles, and FM can push it below zero: -0.25 becomes 0.75, position 3072. A
    // tiny negative phase can round up to exactly 1, which is why the index is capped below.
    const double position = (phase - std::floor(phase)) * kTableSize;
    const int index = std::min(int(position), kTableSize - 1);
    const float fraction = float(position - index);
    return values_[index] + (values_[index + 1] - values_[index]) * fraction;
  }

 private:
  std::array<float, kTableSize + 1> values_{};
};

const Table& TableFor(Wave wave) {
  static const Table sine(1, 1, 1);
  static const Table saw(8, 1, 0.85);
  static const Table square(9, 2, 0.8);
  switch (wave) {
    case Wave::SoftSaw:
      return saw;
    case Wave::SoftSquare:
      return square;
    default:
      return sine;
  }
}

// Has zero slope at both ends, so fades meet silence and full level without a corner. The clamp
// lets callers pass times outside the ramp; 0.25 gives about 0.156.
float Smooth(double x) {
  x = std::clamp(x, 0.0, 1.0);
  return float(x * x * (3 - 2 * x));
}

// A state-variable filter whose cutoff may move from sample to sample.
class Svf {
 public:
  // Replaces only the coefficients and keeps the integrator state, so it may be called in the
  // middle of a sound. The cap of 19845 Hz keeps the tangent away from its pole at half the sample
  // rate; q must not be zero.
  void Tune(double cutoff, double q) {
    const double g = std::tan(std::numbers::pi * std::min(cutoff, 0.45 * kRate) / kRate);
    k_ = 1 / q;
    a1_ = 1 / (1 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
  }
  float Process(float input, Filter filter) {
    // One step yields all three responses: v1 is the band, v2 the low part, and the high part is
    // what remains of the input. Scaling v1 by k_ holds the band's gain at its centre to 1
    // whatever q is.
    const double v3 = input - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    if (filter == Filter::LowPass) return float(v2);
    if (filter == Filter::BandPass) return float(v1 * k_);
    return float(input - k_ * v1 - v2);
  }

 private:
  double k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0, ic1_ = 0, ic2_ = 0;
};

// Runs `pass` over the buffer; for a loop it runs first over a copy, so that the real pass starts
// with the state that the loop's end leaves behind.
template <typename Pass>
void Run(Buffer& buffer, bool loop, Pass&& pass) {
  // Helps only if the pass captures its state by reference; the warm copy's samples are thrown
  // away.
  if (loop) {
    Buffer warm = buffer;
    pass(warm);
  }
  pass(buffer);
}

void Butterworth(Buffer& buffer, double cutoff, bool high, bool loop) {
  const double w = kTwoPi * cutoff / kRate;
  // Dividing by the square root of 2 sets Q to 0.707, the flattest passband. The third input
  // coefficient equals b0, so b0 is used twice below. The cutoff must stay under half of kRate.
  const double alpha = std::sin(w) / std::numbers::sqrt2;
  const double c = std::cos(w);
  const double a0 = 1 + alpha;
  const double b0 = (high ? (1 + c) : (1 - c)) / 2 / a0;
  const double b1 = (high ? -(1 + c) : (1 - c)) / a0;
  const double a1 = -2 * c / a0, a2 = (1 - alpha) / a0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  Run(buffer, loop, [&](Buffer& samples) {
    for (auto& sample : samples) {
      const double y = b0 * sample + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
      x2 = x1, x1 = sample, y2 = y1, y1 = y;
      sample = float(y);
    }
  });
}

}  // namespace

int Samples(double seconds) { return int(std::lround(seconds * kRate)); }

Buffer Silence(double seconds) { return Buffer(size_t(Samples(seconds)), 0.0f); }

// The top 24 bits fit a float exactly, so the result stays below 1. A zero state would never leave
// zero; the constructor's + 1 prevents that for seed 0.
float Rng::Uniform() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 7;
  state_ ^= state_ << 17;
  return float(state_ >> 40) / float(1 << 24);
}

float Envelope::At(double t, double duration) const {
  const float rise = attack > 0 ? Smooth(t / attack) : 1;
  // The decay counts from the start of the sound, not from the end of the attack.
  const float body = decay > 0 ? sustain + (1 - sustain) * float(std::exp(-t / decay)) : 1;
  const float fall = release > 0 ? Smooth((duration - t) / release) : (t < duration ? 1 : 0);
  return rise * body * fall;
}

void AddTone(Buffer& out, double at, const Tone& tone) {
  const int start = Samples(at);
  const int total = Samples(tone.duration);
  // Zero or negative when the tone starts past the end, which skips the loop. The glide and
  // release still use the full total, so a cut tone keeps its shape.
  const int count = std::min(total, int(out.size()) - start);
  const Table& table = TableFor(tone.wave);
  const Table& sine = TableFor(Wave::Sine);
  const Envelope& env = tone.env;
  // Glides and decays advance by a constant factor per sample, which keeps long pads cheap.
  const double glideStep = tone.endFreq > 0 ? std::pow(tone.endFreq / tone.freq, 1.0 / total) : 1;
  const double decayStep = env.decay > 0 ? std::exp(-1 / (env.decay * kRate)) : 1;
  const double fmStep = tone.fmDecay > 0 ? std::exp(-1 / (tone.fmDecay * kRate)) : 1;
  // With no attack or no release the matching branch in the loop is never entered, so neither
  // division meets a zero.
  const int attackEnd = Samples(env.attack), releaseStart = total - Samples(env.release);
  // At takes cycles, so the index is converted from radians: 2.5 becomes about 0.4.
  double freq = tone.freq, decay = 1, index = tone.fmIndex / kTwoPi;
  double phase = 0, modPhase = 0, vibratoPhase = 0;
  for (int i = 0; i < count; ++i) {
    double level = env.sustain + (1 - env.sustain) * decay;
    if (i < attackEnd) level *= Smooth(double(i) / attackEnd);
    if (i >= releaseStart) level *= Smooth(double(total - i) / (total - releaseStart));
    double offset = 0;
    if (tone.fmRatio > 0) offset = index * sine.At(modPhase);
    out[size_t(start + i)] += tone.gain * float(level) * table.At(phase + offset);
    const double bent = tone.vibratoDepth > 0 ? freq * (1 + tone.vibratoDepth * sine.At(vibratoPhase)) : freq;
    // Phases are accumulated rather than computed from time, so a changing frequency bends the
    // pitch without a jump. The modulator follows the bent frequency and keeps its ratio.
    phase += bent / kRate;
    modPhase += bent * tone.fmRatio / kRate;
    vibratoPhase += tone.vibratoRate / kRate;
    freq *= glideStep;
    decay *= decayStep;
    index *= fmStep;
  }
}

void AddNoise(Buffer& out, double at, const Noise& noise) {
  const int start = Samples(at);
  const int count = std::min(Samples(noise.duration), int(out.size()) - start);
  // The logarithm of the frequency ratio per second: 3000 to 600 Hz over 0.9 s gives about -1.79.
  const double sweep = noise.endFreq > 0 ? std::log(noise.endFreq / noise.freq) / noise.duration : 0;
  Rng rng(noise.seed);
  Svf svf;
  for (int i = 0; i < count; ++i) {
    const double t = double(i) / kRate;
    // Retuning every few samples is inaudible and saves most of the cost of a sweep.
    if (i % 16 == 0) svf.Tune(noise.freq * std::exp(sweep * t), noise.q);
    const float white = rng.Uniform() * 2 - 1;
    out[size_t(start + i)] += noise.gain * noise.env.At(t, noise.duration) * svf.Process(white, noise.filter);
  }
}

void AddPluck(Buffer& out, double at, double freq, double duration, float gain, float brightness, uint64_t seed) {
  const int start = Samples(at);
  const int count = std::min(Samples(duration), int(out.size()) - start);
  // The line holds one period in whole samples, so pitch is slightly rounded: 440 Hz needs 100.2
  // and gets 100.
  const int length = std::max(2, int(std::lround(kRate / freq)));
  Buffer line(static_cast<size_t>(length));
  Rng rng(seed);
  float smoothed = 0;
  for (auto& value : line) value = smoothed += brightness * ((rng.Uniform() * 2 - 1) - smoothed);
  const Envelope env{.attack = 0.002, .release = 0.05};
  float previous = 0;
  for (int i = 0; i < count; ++i) {
    float& slot = line[size_t(i % length)];
    const float value = slot;
    // Averaging neighbours wears down high partials faster than low ones, and the factor 0.996
    // drains a little on each trip.
    slot = 0.996f * 0.5f * (value + previous);
    previous = value;
    out[size_t(start + i)] += gain * env.At(double(i) / kRate, duration) * value;
  }
}

void Mix(Buffer& out, const Buffer& source, double at, float gain) {
  const size_t start = size_t(Samples(at));
  for (size_t i = 0; i < source.size() && start + i < out.size(); ++i) out[start + i] += gain * source[i];
}

void Fold(Buffer& buffer, int length) {
  // Tails longer than one loop wrap repeatedly. With a length of 22050, sample 22060 lands on 10.
  for (size_t i = size_t(length); i < buffer.size(); ++i) buffer[i % size_t(length)] += buffer[i];
  buffer.resize(size_t(length));
}

void LowPass(Buffer& buffer, double cutoff, bool loop) { Butterworth(buffer, cutoff, false, loop); }

void HighPass(Buffer& buffer, double cutoff, bool loop) { Butterworth(buffer, cutoff, true, loop); }

// Parallel combs build the decaying tail and the passes in series blur its echoes. The dry signal
// stays at full level and the buffer does not grow, so callers leave silence at the end for the
// tail. Room is the feedback and must stay below 1, or the tail would not die away.
void Reverb(Buffer& buffer, float wet, float room, float damping, bool loop) {
  static constexpr std::array kCombs{1116, 1188, 1277, 1356, 1422, 1491};
  static constexpr std::array kPasses{556, 441, 341};
  std::vector<Buffer> combs, passes;
  for (int size : kCombs) combs.emplace_back(size_t(size), 0.0f);
  for (int size : kPasses) passes.emplace_back(size_t(size), 0.0f);
  std::array<float, kCombs.size()> stores{};
  size_t position = 0;
  Run(buffer, loop, [&](Buffer& samples) {
    for (auto& sample : samples) {
      const float input = sample * 0.05f;
      float sum = 0;
      for (size_t c = 0; c < combs.size(); ++c) {
        float& slot = combs[c][position % combs[c].size()];
        stores[c] = slot * (1 - damping) + stores[c] * damping;
        sum += slot;
        slot = input + stores[c] * room;
      }
      for (auto& pass : passes) {
        float& slot = pass[position % pass.size()];
        const float delayed = slot;
        slot = sum + delayed * 0.5f;
        sum = delayed - sum;
      }
      sample += wet * sum;
      ++position;
    }
  });
}

void FadeEdges(Buffer& buffer, double in, double out) {
  const int inCount = std::min(Samples(in), int(buffer.size()));
  const int outCount = std::min(Samples(out), int(buffer.size()));
  for (int i = 0; i < inCount; ++i) buffer[size_t(i)] *= Smooth(double(i) / inCount);
  for (int i = 0; i < outCount; ++i) buffer[buffer.size() - 1 - size_t(i)] *= Smooth(double(i) / outCount);
}

void Normalise(Buffer& buffer, float peakDb) {
  float peak = 0;
  for (float sample : buffer) peak = std::max(peak, std::abs(sample));
  // Silence has no peak to scale by and is left as it is.
  if (peak <= 0) return;
  const float scale = std::pow(10.0f, peakDb / 20) / peak;
  for (auto& sample : buffer) sample *= scale;
}

}  // namespace synth
