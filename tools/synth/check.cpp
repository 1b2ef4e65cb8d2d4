#include "check.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

namespace synth {
namespace {

constexpr int kFullScale = 32767;
// Quieter than this at its peak, a sound counts as silence.
constexpr double kSilentPeakDb = -20;
// A one-shot may start and stop this far from zero without a click.
constexpr int kEdge = 64;
// The jump across a loop point may be this many times the mean step between neighbours.
constexpr double kSeamFactor = 8;

double Db(double amplitude) { return 20 * std::log10(std::max(amplitude, 1e-9) / kFullScale); }

}  // namespace

std::vector<std::string> CheckSamples(const std::vector<int16_t>& samples, bool loop) {
  if (samples.size() < 2) return {"has no samples"};
  std::vector<std::string> problems;
  int peak = 0;
  double steps = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    peak = std::max(peak, std::abs(int(samples[i])));
    if (i > 0) steps += std::abs(int(samples[i]) - int(samples[i - 1]));
  }
  if (peak >= kFullScale) problems.push_back("reaches full scale");
  if (Db(peak) < kSilentPeakDb) problems.push_back(fmt::format("is silent (peak {:.1f} dBFS)", Db(peak)));
  const int first = samples.front(), last = samples.back();
  if (loop) {
    const double meanStep = steps / double(samples.size() - 1);
    const int seam = std::abs(first - last);
    if (seam > kSeamFactor * meanStep + 1) {
      problems.push_back(
          fmt::format("clicks at the loop point (jump {} against a mean step of {:.1f})", seam, meanStep));
    }
  } else if (std::abs(first) > kEdge || std::abs(last) > kEdge) {
    problems.push_back(fmt::format("starts or ends away from rest ({}, {})", first, last));
  }
  return problems;
}

}  // namespace synth
