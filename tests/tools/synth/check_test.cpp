#include "check.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "dsp.hpp"
#include "recipes.hpp"
#include "wav.hpp"

namespace synth {
namespace {

// A whole number of cycles of a sine, so that as a loop it has no seam; `cycles` may break that.
std::vector<int16_t> Sine(double cycles, double amplitude, int count = 4410) {
  std::vector<int16_t> samples(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    samples[size_t(i)] = int16_t(std::lround(amplitude * std::sin(2 * M_PI * cycles * i / count)));
  }
  return samples;
}

TEST(SynthCheck, FindsEachFaultAndPassesCleanSounds) {
  struct Case {
    const char* what;
    std::vector<int16_t> samples;
    bool loop;
    bool clean;
  };
  auto faded = Sine(50, 20000);
  faded.back() = 0;
  auto clipped = faded;
  clipped[100] = 32767;
  const std::vector<Case> cases{
      {"a seamless loop", Sine(50, 20000), true, true},
      {"a loop cut mid-cycle", Sine(50.25, 20000), true, false},
      {"a one-shot that rests at both ends", faded, false, true},
      {"a one-shot that stops abruptly", Sine(50.25, 20000), false, false},
      {"a clipped sample", clipped, false, false},
      {"near silence", Sine(50, 100), true, false},
      {"an empty file", {}, false, false},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckSamples(c.samples, c.loop).empty(), c.clean) << c.what;
}

TEST(SynthCheck, FoldedLoopsAndFinishedSoundsPass) {
  // Notes that ring past the loop's end must land on its head and leave no seam.
  Buffer loop(size_t(Samples(1.5)), 0.0f);
  AddTone(loop, 0.7, {.freq = 330, .duration = 0.8, .gain = 0.5f});
  Fold(loop, Samples(1.0));
  Reverb(loop, 0.4f, 0.8f, 0.4f, true);
  Buffer shot = Silence(0.2);
  AddTone(shot, 0, {.freq = 500, .duration = 0.2, .gain = 0.9f, .env = {.attack = 0, .release = 0}});
  for (auto* buffer : {&loop, &shot}) {
    Finish(*buffer, buffer == &loop);
    const std::string path = ::testing::TempDir() + "/synth_check.wav";
    ASSERT_TRUE(WriteWav(path, *buffer));
    const auto samples = ReadWav(path);
    ASSERT_TRUE(samples);
    EXPECT_EQ(CheckSamples(*samples, buffer == &loop), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace synth
