// Sounds of winning things: coins, chimes, points, level-up, the win and lose jingles, fireworks.
#include <array>
#include <span>

#include "instruments.hpp"
#include "recipes.hpp"

namespace synth {
namespace {

void Arpeggio(Buffer& out, double at, std::span<const int> notes, double spacing, double length, float gain,
              float brightness = 0.7f) {
  // Bells overlap whenever length exceeds spacing, and a spacing of 0 strikes the notes together
  // as a chord.
  for (size_t i = 0; i < notes.size(); ++i) {
    Bell(out, at + double(i) * spacing, Note(notes[i]), length, gain, brightness);
  }
}

// Small metal discs touching: high, slightly inharmonic and gone at once.
void Clink(Buffer& out, double at, double freq, float gain) {
  // A ratio that is not whole puts the FM side tones off the harmonic series, which gives the
  // metallic colour. The index fades faster than the level (0.03 against 0.07 s), so the clink
  // turns purer as it dies.
  AddTone(out, at,
          {.freq = freq,
           .duration = 0.3,
           .gain = gain,
           .env = {.attack = 0.001, .decay = 0.07, .release = 0.1},
           .fmRatio = 1.41,
           .fmIndex = 1.2,
           .fmDecay = 0.03});
}

Buffer Coins() {
  Buffer out = Silence(0.9);
  Rng rng(201);
  for (int i = 0; i < 6; ++i) {
    // The jitter of up to 0.02 s is smaller than the 0.055 s spacing, so clinks never swap places.
    // The last starts before 0.3 s and lasts 0.3 s, leaving about 0.3 s of the buffer to the
    // reverb.
    Clink(out, 0.003 + i * 0.055 + rng.Range(0, 0.02f), rng.Range(2300, 3400), 0.4f * rng.Range(0.6f, 1));
  }
  LowPass(out, 7000);
  Reverb(out, 0.3f, 0.72f, 0.45f);
  return out;
}

// The caller picks seconds to cover the last bell and the reverb's tail: four notes 0.07 apart
// start their last bell at 0.213 s, well inside 1.8 s.
Buffer Chime(std::span<const int> notes, double spacing, double seconds) {
  Buffer out = Silence(seconds);
  Arpeggio(out, 0.003, notes, spacing, 1.1, 0.35f, 0.5f);
  Reverb(out, 0.5f, 0.8f, 0.4f);
  return out;
}

// The gliding tone begins its release at about 0.1 s and is gone by 0.3 s, while the bell enters
// at 0.2 s, so the sweep seems to turn into the bell.
Buffer RewardEffect() {
  Buffer out = Silence(1.0);
  AddTone(out, 0.003,
          {.freq = 700,
           .endFreq = 1500,
           .duration = 0.3,
           .gain = 0.2f,
           .env = {.attack = 0.05, .release = 0.2},
           .vibratoRate = 9,
           .vibratoDepth = 0.01});
  Bell(out, 0.2, Note(84), 0.7, 0.35f, 0.5f);
  Reverb(out, 0.45f, 0.78f, 0.4f);
  return out;
}

Buffer RewardPanel() {
  static constexpr std::array kChord{72, 76, 79, 84};
  Buffer out = Silence(1.8);
  Whoosh(out, 0, 0.45, 500, 2500, 0.25f, 211);
  // Starts before the whoosh has ended at 0.45 s, so the two join; 0.03 s between notes sounds
  // like a strummed chord rather than a run.
  Arpeggio(out, 0.3, kChord, 0.03, 1.2, 0.25f, 0.5f);
  Reverb(out, 0.5f, 0.8f, 0.4f);
  return out;
}

Buffer Exp() {
  static constexpr std::array kRise{79, 81, 84, 86, 88, 91, 93, 96};
  Buffer out = Silence(1.0);
  for (size_t i = 0; i < kRise.size(); ++i) {
    // Each tone lasts 0.25 s but the next comes after 0.04 s, so up to seven sound at once; the
    // low gain allows for that sum.
    AddTone(out, 0.003 + double(i) * 0.04,
            {.freq = Note(kRise[i]),
             .duration = 0.25,
             .gain = 0.18f,
             .env = {.attack = 0.003, .decay = 0.07, .release = 0.1}});
  }
  Reverb(out, 0.45f, 0.78f, 0.4f);
  return out;
}

Buffer Points(std::span<const int> notes, double spacing) {
  // The length grows with the run, so the room after the last note does not depend on the number
  // of notes: two notes 0.07 apart get 0.84 s, four notes 0.06 apart get 0.94 s.
  Buffer out = Silence(0.7 + double(notes.size()) * spacing);
  for (size_t i = 0; i < notes.size(); ++i) Marimba(out, 0.003 + double(i) * spacing, Note(notes[i]), 0.45, 0.45f);
  Reverb(out, 0.3f, 0.75f, 0.4f);
  return out;
}

Buffer LuckyDraw() {
  static constexpr std::array kRun{74, 76, 79, 81, 83, 86};
  static constexpr std::array kChord{79, 83, 86};
  Buffer out = Silence(1.9);
  for (size_t i = 0; i < kRun.size(); ++i) Bell(out, 0.003 + double(i) * 0.05, Note(kRun[i]), 0.5, 0.2f, 0.5f);
  // The run's last bell starts at 0.253 s; after a short gap its three goal notes ring together,
  // since the spacing is 0.
  Arpeggio(out, 0.35, kChord, 0.0, 1.3, 0.25f, 0.6f);
  Reverb(out, 0.5f, 0.8f, 0.4f);
  return out;
}

Buffer LevelUp() {
  static constexpr std::array kRise{72, 76, 79, 84, 88};
  // The first four notes of the rise an octave lower, so the pad supports the run without
  // clashing.
  static constexpr std::array kPad{60, 64, 67, 72};
  Buffer out = Silence(2.6);
  Arpeggio(out, 0.003, kRise, 0.09, 1.2, 0.3f);
  PadChord(out, 0.2, kPad, 2.2, 0.12f);
  Reverb(out, 0.45f, 0.8f, 0.4f);
  return out;
}

// The win jingle: a short rising tune that settles on a held major chord.
Buffer Congratulations() {
  struct Step {
    double at;
    int note;
  };
  // Times are in seconds from the start of the tune. The steps are even up to 0.39, then a longer
  // wait before 0.62 sets off the last two notes.
  static constexpr std::array<Step, 6> kTune{{{0, 67}, {0.13, 72}, {0.26, 76}, {0.39, 79}, {0.62, 76}, {0.75, 84}}};
  static constexpr std::array kPad{60, 64, 67, 72};
  Buffer out = Silence(2.8);
  for (auto [at, note] : kTune) {
    // Two instruments strike each note at the same instant, the bell quieter but longer, so they
    // are heard as one voice.
    Marimba(out, 0.003 + at, Note(note), 0.5, 0.4f);
    Bell(out, 0.003 + at, Note(note), 0.8, 0.15f, 0.4f);
  }
  Bell(out, 0.75, Note(79), 1.6, 0.2f, 0.4f);
  PadChord(out, 0.6, kPad, 2.1, 0.13f);
  // A bass note under the final chord. It ends at 2.55 s and the pad at 2.7 s, both inside the 2.8
  // s buffer.
  AddTone(out, 0.75,
          {.freq = Note(48), .duration = 1.8, .gain = 0.25f, .env = {.attack = 0.01, .decay = 0.6, .release = 0.6}});
  Reverb(out, 0.45f, 0.8f, 0.4f);
  return out;
}

// The lose jingle: three notes that step down onto a soft minor chord, regretful rather than harsh.
Buffer RoundLost() {
  struct Step {
    double at;
    int note;
  };
  static constexpr std::array<Step, 4> kTune{{{0, 76}, {0.22, 74}, {0.44, 72}, {0.7, 69}}};
  static constexpr std::array kPad{57, 60, 64};
  Buffer out = Silence(2.6);
  // Only the last note, at 0.7, passes the test and is held twice as long as the others. Moving
  // the tune's times means checking this threshold too.
  for (auto [at, note] : kTune) Marimba(out, 0.003 + at, Note(note), at > 0.6 ? 1.0 : 0.5, 0.4f);
  // Enters just before the last note, so that note lands on a chord already swelling.
  PadChord(out, 0.6, kPad, 1.9, 0.12f);
  AddTone(out, 0.7,
          {.freq = Note(45), .duration = 1.6, .gain = 0.22f, .env = {.attack = 0.02, .decay = 0.6, .release = 0.6}});
  LowPass(out, 5000);
  Reverb(out, 0.45f, 0.8f, 0.4f);
  return out;
}

Buffer Rocket() {
  Buffer out = Silence(1.2);
  AddTone(out, 0.003,
          {.freq = 700,
           .endFreq = 2100,
           .duration = 0.9,
           .gain = 0.14f,
           .env = {.attack = 0.08, .release = 0.35},
           .vibratoRate = 11,
           .vibratoDepth = 0.008});
  // The filter stays at its band-pass default, so this is a band of hiss rising beside the
  // whistle. Both fade out before 1 s, which leaves the rest to the reverb.
  AddNoise(out, 0,
           {.duration = 0.95,
            .gain = 0.3f,
            .env = {.attack = 0.02, .decay = 0.5, .release = 0.3},
            .freq = 2500,
            .endFreq = 4000,
            .q = 0.9,
            .seed = 221});
  Reverb(out, 0.3f, 0.78f, 0.4f);
  return out;
}

// A burst: a deep thump, a rush of darkened noise, then crackles that thin out.
Buffer Burst() {
  Buffer out = Silence(2.0);
  AddTone(out, 0.003,
          {.freq = 95,
           .endFreq = 45,
           .duration = 0.4,
           .gain = 0.8f,
           .env = {.attack = 0.002, .decay = 0.12, .release = 0.15}});
  AddNoise(out, 0.003,
           {.duration = 0.9,
            .gain = 0.6f,
            .env = {.attack = 0.003, .decay = 0.18, .release = 0.3},
            .filter = Filter::LowPass,
            .freq = 3000,
            .endFreq = 600,
            .q = 0.7,
            .seed = 231});
  Rng rng(232);
  for (int i = 0; i < 40; ++i) {
    // The product of two draws leans towards zero, with a mean of 0.25, so crackles crowd in early
    // and thin out: the average falls near 0.43 s and none comes after 1.25 s.
    const double at = 0.15 + 1.1 * rng.Uniform() * rng.Uniform();
    // A seed of its own for each crackle keeps the forty from being copies of one click.
    WoodClick(out, at, rng.Range(1800, 3200), 0.12f * rng.Range(0.3f, 1), 240 + uint64_t(i));
  }
  Reverb(out, 0.45f, 0.82f, 0.35f);
  return out;
}

Buffer GoldenTile() {
  static constexpr std::array kShine{81, 85, 88, 93};
  Buffer out = Silence(2.0);
  Whoosh(out, 0, 0.4, 600, 3500, 0.2f, 251);
  // The knock and the first bell share the same start, so the tile seems to land and shine at once
  // while the whoosh is still fading.
  WoodClick(out, 0.3, 700, 0.6f, 252);
  Arpeggio(out, 0.3, kShine, 0.045, 1.3, 0.22f, 0.6f);
  Reverb(out, 0.5f, 0.82f, 0.35f);
  return out;
}

// The peg of the prize wheel flicking past a slice border: short, dry and bright, so that many
// in a row stay a clatter and never a tone.
Buffer WheelTick() {
  // Left without a reverb, whose tail would smear one tick into the next. The short buffer also
  // bounds the clink, whose own tone would run for 0.3 s.
  Buffer out = Silence(0.12);
  WoodClick(out, 0.001, 1900, 0.45f, 261);
  Clink(out, 0.001, 4200, 0.12f);
  LowPass(out, 9000);
  return out;
}

// The wheel settling on its prize: a rising run of bells over a shimmer.
Buffer WheelWin() {
  static constexpr std::array kRun{72, 76, 79, 84, 88};
  Buffer out = Silence(2.2);
  Whoosh(out, 0, 0.35, 900, 4200, 0.12f, 262);
  Arpeggio(out, 0.02, kRun, 0.07, 1.3, 0.3f, 0.6f);
  // Comes 0.1 s after the run's last bell and lies above it, as the peak of the phrase.
  Bell(out, 0.4, Note(91), 1.4, 0.2f, 0.5f);
  Reverb(out, 0.5f, 0.82f, 0.4f);
  return out;
}

// A prize box springing open: a wooden knock, a puff of air and a little chime.
Buffer BoxOpen() {
  static constexpr std::array kLid{79, 86};
  Buffer out = Silence(1.4);
  WoodClick(out, 0.002, 420, 0.7f, 263);
  // The second, higher knock follows within 0.05 s, so the pair reads as one latch giving way,
  // with the air starting between them.
  WoodClick(out, 0.05, 620, 0.4f, 264);
  Whoosh(out, 0.04, 0.3, 500, 2600, 0.18f, 265);
  Arpeggio(out, 0.16, kLid, 0.06, 1.0, 0.26f, 0.55f);
  Reverb(out, 0.4f, 0.78f, 0.35f);
  return out;
}

// These arrays live for the whole program, so the lambdas below can use them without a capture and
// the spans made from them stay valid.
constexpr std::array kRewardChime{79, 83, 86};
constexpr std::array kUnlock{67, 74, 79, 86};
constexpr std::array kPointsOne{79, 86};
constexpr std::array kPointsTwo{72, 76, 79, 84};

}  // namespace

// Builds only the table; a sound is rendered when its function is called. The lambdas fix the
// arguments of a shared builder, so one function can serve several names.
std::vector<Recipe> RewardRecipes() {
  return {
      {"coins", false, Coins},
      {"reward_chime", false, [] { return Chime(kRewardChime, 0.09, 1.7); }},
      {"unlocked_item", false, [] { return Chime(kUnlock, 0.07, 1.8); }},
      {"reward_effect", false, RewardEffect},
      {"reward_panel", false, RewardPanel},
      {"exp", false, Exp},
      {"points_1", false, [] { return Points(kPointsOne, 0.07); }},
      {"points_2", false, [] { return Points(kPointsTwo, 0.06); }},
      {"lucky_draw", false, LuckyDraw},
      {"level_up", false, LevelUp},
      {"congratulations", false, Congratulations},
      {"round_lost", false, RoundLost},
      {"fireworks_rocket", false, Rocket},
      {"fireworks", false, Burst},
      {"golden_tile", false, GoldenTile},
      {"wheel_tick", false, WheelTick},
      {"wheel_win", false, WheelWin},
      {"box_open", false, BoxOpen},
  };
}

}  // namespace synth
