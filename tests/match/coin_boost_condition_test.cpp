#include <gtest/gtest.h>

#include "match/coin_boost_condition.hpp"
#include "match/states/round_end_state.hpp"
#include "match/states/tile_added_state.hpp"
#include "match_fixture.hpp"

namespace match {
namespace {

using CoinBoostConditionTest = testing::MatchTest;

// The condition holds in the player's turn and in no other state of a round: not while the tile
// just laid is scored, not in the opponent's turn, not at the round's end; nor before a match,
// with no controller, or once the controller has gone.
TEST_F(CoinBoostConditionTest, HoldsOnlyWhileThePlayerHasTheTurn) {
  Condition_CoinBoostInteractive condition(gameplay);
  EXPECT_FALSE(condition.IsValid());
  EXPECT_FALSE(Condition_CoinBoostInteractive(nullptr).IsValid());

  SeedDeal({{6, 6}, {1, 2}}, {{6, 3}, {4, 4}}, true);
  StartMatch(EMode::Block);
  bool laid = false, inTurn = false, scoring = false, opponent = false, roundEnd = false;
  for (int frame = 0; frame < 1200 && !roundEnd; ++frame) {
    const bool playerTurn = gameplay->Is<PlayerTurnState>();
    ASSERT_EQ(condition.IsValid(), playerTurn) << "frame " << frame;
    inTurn |= playerTurn;
    scoring |= gameplay->Is<TileAddedToTableState>();
    opponent |= gameplay->Is<OpponentTurnState>();
    roundEnd = gameplay->Is<RoundEndState>();
    if (playerTurn && !laid) {
      gameplay->OnTileClicked(InHand(Human(), 6, 6), false);
      laid = true;
    }
    Frames(1);
  }
  EXPECT_TRUE(inTurn && scoring && opponent && roundEnd);
  EXPECT_FALSE(condition.IsValid());

  EndController();
  EXPECT_FALSE(condition.IsValid());
}

}  // namespace
}  // namespace match
