/*
 * Checks that a snapshot of a dealt round keeps the hands, the starter and the points, whatever
 * happens to the live seats afterwards. The fixture deals three tiles to the human and two to the
 * bot from one seeded deck, and gives them 10 and 25 points to be restored.
 */
#include "match/round_snapshot.hpp"

#include <gtest/gtest.h>

#include "engine/core/random.hpp"
#include "opponents/bot_player.hpp"
#include "opponents/player.hpp"

namespace match {
namespace {

class RoundSnapshotTest : public ::testing::Test {
 protected:
  RoundSnapshotTest() {
    human.AddTilesToHand(deck->DrawTilesFromDeck(3));
    bot.AddTilesToHand(deck->DrawTilesFromDeck(2));
    human.AddPoints(10);
    bot.AddPoints(25);
  }

  engine::Random random{5};
  std::shared_ptr<rules::Deck> deck = std::make_shared<rules::Deck>(random);
  opponents::Player human{1};
  opponents::BotPlayer bot{2, nullptr, random};
};

TEST_F(RoundSnapshotTest, KeepsTheDealtHandsInOrderAndTheStarter) {
  auto dealtHuman = human.Tiles();
  auto dealtBot = bot.Tiles();
  RoundSnapshot snapshot(human, bot, deck, 2);
  // Changes the live hand after the snapshot, so the comparison below fails if the snapshot merely
  // refers to that hand.
  human.RemoveTileFromHand(dealtHuman[0]);
  EXPECT_EQ(snapshot.GetPlayerHand(), dealtHuman);
  EXPECT_EQ(snapshot.GetOpponentHand(), dealtBot);
  EXPECT_EQ(snapshot.GetStartingPlayer(), snapshot.GetOpponent());
  EXPECT_EQ(&snapshot.GetDeck(), deck.get());
  RoundSnapshot humanStarts(human, bot, deck, 1);
  EXPECT_EQ(humanStarts.GetStartingPlayer(), humanStarts.GetPlayer());
}

TEST_F(RoundSnapshotTest, EveryRestoreGivesTheSeatsOfTheDeal) {
  RoundSnapshot snapshot(human, bot, deck, 1);
  for (int restart = 0; restart < 2; ++restart) {
    auto seats = snapshot.RestoreSeats();
    ASSERT_EQ(seats.size(), 2u);
    EXPECT_EQ(seats[0]->Id(), 1);
    EXPECT_FALSE(seats[0]->IsBotPlayer());
    EXPECT_EQ(seats[0]->Points(), 10);
    EXPECT_EQ(seats[1]->Id(), 2);
    EXPECT_TRUE(seats[1]->IsBotPlayer());
    EXPECT_NE(dynamic_cast<opponents::BotPlayer*>(seats[1].get()), nullptr);
    EXPECT_EQ(seats[1]->Points(), 25);
    for (auto& seat : seats) {
      EXPECT_EQ(seat->RoundPoints(), 0);
      EXPECT_TRUE(seat->Tiles().empty());
    }
    // Points scored in the replayed round must not come back with the next restart.
    seats[0]->AddPoints(15);
    // Were the seats shared with the snapshot, the second pass would find 10 + 15 = 25 and 25 + 5
    // = 30 in place of 10 and 25.
    seats[1]->AddPoints(5);
  }
}

}  // namespace
}  // namespace match
