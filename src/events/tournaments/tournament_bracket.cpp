#include "events/tournaments/tournament_bracket.hpp"

#include <algorithm>

namespace events {
namespace {

// The final score's share of the target, in percent.
constexpr int kLowestShare = 50;
// The matches end within this part of the round, so the last one is in before the timer runs out.
constexpr int64_t kPlayedWithinPermille = 900;

// Weight of each match in the round's points, from 1 to 3.
int MatchWeight(const SimulatedRound& round, int slot, int match) {
  return 1 + static_cast<int>(MixSeed(round.seed, round.round, slot, 100 + match) % 3);
}

int64_t MatchEndsAt(const SimulatedRound& round, int slot, int match) {
  const int64_t within = round.duration * kPlayedWithinPermille / 1000;
  const int64_t jitter = 200 + MixSeed(round.seed, round.round, slot, 200 + match) % 700;  // permille of a slot
  return within * (match * 1000 + jitter) / (std::max(round.matches, 1) * 1000);
}

}  // namespace

uint32_t MixSeed(uint32_t seed, uint32_t a, uint32_t b, uint32_t c) {
  uint64_t x = (uint64_t{seed} << 32) ^ (uint64_t{a} * 0x9E3779B97F4A7C15ull) ^ (uint64_t{b} << 16) ^
               (uint64_t{c} * 0xBF58476D1CE4E5B9ull);
  x ^= x >> 30;
  x *= 0xBF58476D1CE4E5B9ull;
  x ^= x >> 27;
  x *= 0x94D049BB133111EBull;
  x ^= x >> 31;
  return static_cast<uint32_t>(x);
}

int SimulatedFinalScore(const SimulatedRound& round, int slot) {
  const int share = kLowestShare + static_cast<int>(MixSeed(round.seed, round.round, slot) % (101 - kLowestShare));
  return round.target * share / 100;
}

SimulatedProgress SimulatedScore(const SimulatedRound& round, int slot, int64_t elapsed) {
  const int matches = std::max(round.matches, 1);
  const int total = SimulatedFinalScore(round, slot);
  int weights = 0;
  for (int match = 0; match < matches; ++match) weights += MatchWeight(round, slot, match);
  SimulatedProgress progress;
  int given = 0;
  for (int match = 0; match < matches; ++match) {
    if (MatchEndsAt(round, slot, match) > elapsed) break;
    const bool last = match == matches - 1;
    const int points = last ? total - given : total * MatchWeight(round, slot, match) / weights;
    given += points;
    progress.matchesPlayed = match + 1;
    progress.score = given;
  }
  return progress;
}

int GroupStart(int slot, int round) {
  const int size = 1 << round;
  return slot / size * size;
}

int OpponentOf(int slot, int round, const std::vector<int>& inRound) {
  const int start = GroupStart(slot, round);
  const int half = 1 << (round - 1);
  const bool inLowerHalf = slot < start + half;
  for (int other : inRound) {
    if (other == slot || GroupStart(other, round) != start) continue;
    if ((other < start + half) != inLowerHalf) return other;
  }
  return -1;
}

std::vector<int> RoundWinners(const SimulatedRound& round, const std::vector<int>& inRound, int playerSlot,
                              bool playerWon) {
  std::vector<int> winners;
  for (int slot : inRound) {
    const int other = OpponentOf(slot, round.round, inRound);
    if (other < 0) {
      winners.push_back(slot);  // nobody to meet: goes through
      continue;
    }
    if (slot > other) continue;  // each pair once, from its lower place
    if (slot == playerSlot || other == playerSlot) {
      const int opponent = slot == playerSlot ? other : slot;
      winners.push_back(playerWon ? playerSlot : opponent);
      continue;
    }
    // The higher final score goes on; a tie goes to the lower place.
    winners.push_back(SimulatedFinalScore(round, other) > SimulatedFinalScore(round, slot) ? other : slot);
  }
  std::ranges::sort(winners);
  return winners;
}

}  // namespace events
