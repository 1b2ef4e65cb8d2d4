// The one random source of the game, seeded from outside so that a seed replays a run.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 1) : engine_(seed) {}

  void Seed(uint64_t seed) { engine_.seed(seed); }

  // A whole number in [min, max): the upper bound is never drawn.
  int Range(int min, int max);
  // A real number in [min, max], both bounds included.
  float Range(float min, float max);
  // True with chance p: never for p = 0, else when a draw from [0, 1] is not above p.
  bool Chance(float p);
  // A random identifier in the standard 36-character hyphenated lowercase form.
  std::string Guid();

  template <typename T>
  void Shuffle(std::vector<T>& items) {
    std::shuffle(items.begin(), items.end(), engine_);
  }

  std::mt19937_64& Engine() { return engine_; }

 private:
  std::mt19937_64 engine_;
};

}  // namespace engine
