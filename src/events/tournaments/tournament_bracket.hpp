// The simulated players of a tournament's bracket. Each one's points in a round are a pure function
// of the tournament's seed, the round, its place in the bracket and the time gone in the round, so
// a restart, or hours away, finds the same scores the player would have watched grow.
#pragma once

#include <cstdint>
#include <vector>

namespace events {

struct SimulatedProgress {
  int matchesPlayed = 0;
  int score = 0;
};

struct SimulatedRound {
  uint32_t seed = 0;
  int round = 0;
  int matches = 1;
  int target = 0;
  int64_t duration = 1;  // seconds
};

// What the player at `slot` has played and scored `elapsed` seconds into the round. Its last match
// ends before the round does, and its final score lies between half the target and the target, so
// a player who reaches the target always wins the round.
SimulatedProgress SimulatedScore(const SimulatedRound& round, int slot, int64_t elapsed);
int SimulatedFinalScore(const SimulatedRound& round, int slot);

// The bracket of eight: the places that meet in a round (1 to 3) are the two halves of a group of
// 2^round places.
int GroupStart(int slot, int round);
// Who of the places still in (`inRound`, as many as the round holds) meets `slot` in the round;
// -1 when none does.
int OpponentOf(int slot, int round, const std::vector<int>& inRound);
// The winners of a round of simulated players; the player's own match is decided by play and
// given as `playerSlot` winning or not.
std::vector<int> RoundWinners(const SimulatedRound& round, const std::vector<int>& inRound, int playerSlot,
                              bool playerWon);

// A seed mixed with up to three numbers: the same numbers always give the same value.
uint32_t MixSeed(uint32_t seed, uint32_t a, uint32_t b = 0, uint32_t c = 0);

}  // namespace events
