// Reading and writing the one format the game ships: 16-bit mono PCM WAV at 44.1 kHz.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dsp.hpp"

namespace synth {

// Rounds to 16 bits; the caller keeps the level below full scale.
bool WriteWav(const std::string& path, const Buffer& buffer);
// Empty when the file is missing or in another format.
std::optional<std::vector<int16_t>> ReadWav(const std::string& path);

}  // namespace synth
