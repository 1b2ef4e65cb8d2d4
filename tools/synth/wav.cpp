/*
 * Converts between float buffers and WAV files with a fixed 44-byte header. MakeHeader is the
 * single definition of the format: WriteWav stores its result, and ReadWav accepts a file only if
 * its header matches byte for byte.
 */
#include "wav.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

namespace synth {
namespace {

struct Header {
  char riff[4];
  uint32_t riffSize;
  char wave[4];
  char fmt[4];
  uint32_t fmtSize;
  uint16_t format;
  uint16_t channels;
  uint32_t rate;
  uint32_t byteRate;
  uint16_t blockAlign;
  uint16_t bits;
  char data[4];
  uint32_t dataSize;
};
// The struct is written and compared as raw bytes, so padding would break both.
static_assert(sizeof(Header) == 44);

Header MakeHeader(uint32_t frames) {
  Header header{};
  std::memcpy(header.riff, "RIFF", 4);
  std::memcpy(header.wave, "WAVE", 4);
  std::memcpy(header.fmt, "fmt ", 4);
  std::memcpy(header.data, "data", 4);
  header.fmtSize = 16;
  header.format = 1;
  header.channels = 1;
  header.rate = kRate;
  header.bits = 16;
  header.blockAlign = 2;
  header.byteRate = kRate * 2;
  header.dataSize = frames * 2;
  // Counts everything after the first eight bytes: 44100 frames give 88200 bytes of data and 88236
  // here.
  header.riffSize = 36 + header.dataSize;
  return header;
}

}  // namespace

bool WriteWav(const std::string& path, const Buffer& buffer) {
  std::vector<int16_t> samples(buffer.size());
  std::transform(buffer.begin(), buffer.end(), samples.begin(),
                 [](float value) { return int16_t(std::clamp(std::lround(value * 32767.0f), -32767L, 32767L)); });
  const Header header = MakeHeader(uint32_t(samples.size()));
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&header), sizeof header);
  out.write(reinterpret_cast<const char*>(samples.data()), std::streamsize(samples.size() * 2));
  return bool(out);
}

std::optional<std::vector<int16_t>> ReadWav(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  Header header{};
  if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
  // Only the data size is taken from the file. An odd size fails too: 5 / 2 = 2 frames, which
  // expects 4.
  const Header expected = MakeHeader(header.dataSize / 2);
  if (std::memcmp(&header, &expected, sizeof header) != 0) return std::nullopt;
  std::vector<int16_t> samples(header.dataSize / 2);
  // Data shorter than the header promises is rejected, while a size of zero yields an empty
  // vector, not nullopt.
  if (!in.read(reinterpret_cast<char*>(samples.data()), std::streamsize(header.dataSize))) return std::nullopt;
  return samples;
}

}  // namespace synth
