// Checks of finished sound files: none clipped, none silent, one-shots that start and end at rest, and
// loops whose last sample leads into the first without a click.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace synth {

// Each problem found, in words; empty when the sound is sound.
std::vector<std::string> CheckSamples(const std::vector<int16_t>& samples, bool loop);

}  // namespace synth
