// Sounds of the interface: buttons, whooshes of panels and popups, refusals, matchmaking, reveals.
#include <array>

#include "instruments.hpp"
#include "recipes.hpp"

namespace synth {
namespace {

// A rounded pop whose pitch drops as it fades.
void Pop(Buffer& out, double at, double from, double to, float gain) {
  AddTone(out, at,
          {.freq = from,
           .endFreq = to,
           .duration = 0.09,
           .gain = gain,
           .env = {.attack = 0.002, .decay = 0.025, .release = 0.04}});
}

Buffer Click() {
  Buffer out = Silence(0.24);
  Pop(out, 0.003, 950, 520, 1);
  WoodClick(out, 0.003, 2100, 0.15f, 101);
  return out;
}

Buffer Swish(double duration, double from, double to, float gain, uint64_t seed) {
  Buffer out = Silence(duration + 0.35);
  Whoosh(out, 0, duration, from, to, gain, seed);
  Reverb(out, 0.3f, 0.72f, 0.5f);
  return out;
}

Buffer PopupOpen() {
  Buffer out = Swish(0.28, 400, 1800, 0.5f, 111);
  Pop(out, 0.2, 520, 820, 0.35f);
  return out;
}

Buffer PopupClose() {
  Buffer out = Swish(0.26, 1800, 420, 0.5f, 121);
  Pop(out, 0.16, 700, 430, 0.3f);
  return out;
}

// Two low, muted notes that fall: a gentle no.
Buffer Locked() {
  Buffer out = Silence(0.65);
  for (auto [at, freq] : {std::pair{0.003, 233.0}, {0.15, 196.0}}) {
    AddTone(out, at,
            {.freq = freq,
             .duration = 0.16,
             .gain = 0.5f,
             .wave = Wave::SoftSquare,
             .env = {.attack = 0.004, .decay = 0.08, .sustain = 0.3f, .release = 0.06}});
  }
  LowPass(out, 1400);
  WoodClick(out, 0.003, 420, 0.3f, 131);
  Reverb(out, 0.2f, 0.7f, 0.5f);
  return out;
}

// A calm ping that repeats while an opponent is sought.
Buffer Matchmaking() {
  Buffer out = Silence(2.4);
  for (int i = 0; i < 3; ++i) Bell(out, 0.003 + i * 0.6, Note(76), 0.9, i == 0 ? 0.5f : 0.35f, 0.6f);
  Whoosh(out, 0, 0.5, 600, 1600, 0.12f, 141);
  Reverb(out, 0.45f, 0.8f, 0.4f);
  return out;
}

Buffer FoundPlayer() {
  Buffer out = Silence(1.4);
  Bell(out, 0.003, Note(76), 0.8, 0.5f);
  Bell(out, 0.13, Note(83), 1.0, 0.55f);
  Reverb(out, 0.4f, 0.78f, 0.4f);
  return out;
}

// A sparkle that runs up a pentatonic scale, as if something were revealed.
Buffer Spy() {
  static constexpr std::array kRun{72, 74, 76, 79, 81, 84, 86};
  Buffer out = Silence(1.6);
  Whoosh(out, 0, 0.5, 900, 4000, 0.15f, 151);
  for (size_t i = 0; i < kRun.size(); ++i) Bell(out, 0.05 + double(i) * 0.055, Note(kRun[i]), 0.6, 0.22f, 0.5f);
  Reverb(out, 0.5f, 0.8f, 0.35f);
  return out;
}

// A metal clasp that gives: a clank and a lighter ring after it.
Buffer Padlock() {
  Buffer out = Silence(0.8);
  struct Strike {
    double at, freq;
    float gain;
  };
  for (auto [at, freq, gain] : {Strike{0.003, 620.0, 0.5f}, Strike{0.09, 930.0, 0.35f}}) {
    AddTone(out, at,
            {.freq = freq,
             .duration = 0.5,
             .gain = gain,
             .env = {.attack = 0.001, .decay = 0.09, .release = 0.2},
             .fmRatio = 1.41,
             .fmIndex = 2.5,
             .fmDecay = 0.05});
    WoodClick(out, at, freq * 1.5, 0.4f, uint64_t(freq));
  }
  Reverb(out, 0.3f, 0.75f, 0.4f);
  return out;
}

}  // namespace

std::vector<Recipe> InterfaceRecipes() {
  return {
      {"click", false, Click},
      {"whoosh_main", false, [] { return Swish(0.38, 500, 2600, 0.5f, 161); }},
      {"whoosh_menu", false, [] { return Swish(0.28, 800, 2000, 0.4f, 171); }},
      {"whoosh_close", false, [] { return Swish(0.34, 2600, 500, 0.5f, 181); }},
      {"popup_open", false, PopupOpen},
      {"popup_close", false, PopupClose},
      {"locked", false, Locked},
      {"matchmaking", false, Matchmaking},
      {"found_player", false, FoundPlayer},
      {"spy", false, Spy},
      {"padlock", false, Padlock},
  };
}

}  // namespace synth
