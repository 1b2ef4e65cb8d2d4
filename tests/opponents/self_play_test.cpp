// Rules and move choice against themselves: a thousand seeded rounds and a hundred matches in each
// mode, checked at every step for illegal moves, lost or doubled tiles and totals that do not add up.
#include <gtest/gtest.h>

#include "opponents/self_play.hpp"

namespace opponents {
namespace {

constexpr rules::EMode kModes[] = {rules::EMode::Draw, rules::EMode::Block, rules::EMode::AllFives};

TEST(SelfPlayTest, SeededRoundsPlayOnlyLegalMovesAndLoseNoTile) {
  for (rules::EMode mode : kModes) {
    int emptied = 0, targetInPlay = 0;
    for (uint64_t seed = 1; seed <= 1000; ++seed) {
      engine::Random random(seed);
      SelfPlay play({.mode = mode, .targetScore = 60, .checkInvariants = true}, random);
      RoundResult round = play.PlayRound();
      ASSERT_EQ(round.fault, "") << "mode " << static_cast<int>(mode) << ", seed " << seed;
      emptied += !round.blocked;
      targetInPlay += round.targetReachedInPlay;
      const Player& winner = round.winnerId == SelfPlay::kHumanId ? play.Human() : play.Bot();
      EXPECT_EQ(winner.RoundPoints() >= round.points, true);
    }
    // Rounds end mostly with an empty hand; Block, without a boneyard, is often blocked.
    EXPECT_GT(emptied, mode == rules::EMode::Block ? 250 : 750) << "mode " << static_cast<int>(mode);
    if (mode == rules::EMode::AllFives) EXPECT_GT(targetInPlay, 0);
  }
}

TEST(SelfPlayTest, SeededMatchesReachTheTarget) {
  for (rules::EMode mode : kModes) {
    int botWins = 0;
    for (uint64_t seed = 1; seed <= 100; ++seed) {
      engine::Random random(seed);
      SelfPlaySettings settings{.mode = mode, .targetScore = 100, .checkInvariants = true};
      settings.aiLevels = {0.5f};
      SelfPlay play(settings, random);
      MatchResult match = play.PlayMatch();
      ASSERT_EQ(match.fault, "") << "mode " << static_cast<int>(mode) << ", seed " << seed;
      const Player& winner = match.winnerId == SelfPlay::kHumanId ? play.Human() : play.Bot();
      EXPECT_GE(winner.Points(), 100);
      botWins += match.winnerId == SelfPlay::kBotId;
    }
    // Half of the bot's moves are plain, so the seat that always follows the rules wins more.
    EXPECT_LT(botWins, 60) << "mode " << static_cast<int>(mode);
    EXPECT_GT(botWins, 5) << "mode " << static_cast<int>(mode);
  }
}

}  // namespace
}  // namespace opponents
