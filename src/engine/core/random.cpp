#include "engine/core/random.hpp"

#include <fmt/format.h>

namespace engine {

int Random::Range(int min, int max) {
  if (max <= min) return min;
  return std::uniform_int_distribution<int>(min, max - 1)(engine_);
}

float Random::Range(float min, float max) {
  if (max <= min) return min;
  // Draws up to and including max: the closed interval the game's odds are written for.
  auto unit = static_cast<float>(engine_() >> 11) * (1.0f / 9007199254740991.0f);
  return min + (max - min) * std::min(unit, 1.0f);
}

bool Random::Chance(float p) { return p != 0 && Range(0.0f, 1.0f) <= p; }

std::string Random::Guid() {
  auto a = engine_();
  auto b = engine_();
  // Version 4, variant 1.
  a = (a & 0xffffffffffff0fffULL) | 0x0000000000004000ULL;
  b = (b & 0x3fffffffffffffffULL) | 0x8000000000000000ULL;
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", a >> 32, (a >> 16) & 0xffff, a & 0xffff, b >> 48,
                     b & 0xffffffffffffULL);
}

}  // namespace engine
