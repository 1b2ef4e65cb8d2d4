/*
 * Puts a running Draw match into the offer states by hand, on the human's turn, and checks the
 * tile counts afterwards. Each test seeds both hands through StartWith, notes the boneyard's size,
 * sets the state and steps frames until PlayerTurnState is back.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "match/states/offer_states.hpp"
#include "match/states/player_turn_state.hpp"
#include "match_fixture.hpp"
#include "rules/deck.hpp"

namespace match {
namespace {

class OfferStatesTest : public testing::MatchTest {
 protected:
  // The human starts a Draw match with this hand; the bot holds doubles and the boneyard the rest.
  void StartWith(std::vector<std::pair<int, int>> hand) {
    SeedDeal(std::move(hand), {{6, 6}, {5, 5}, {4, 4}, {3, 3}}, true);
    StartMatch(EMode::Draw);
    ASSERT_TRUE(gameplay->Is<PlayerTurnState>());
  }
  int Boneyard() const { return gameplay->Deck().TilesInDeckCount(); }
};

TEST_F(OfferStatesTest, TheOpponentDrawsThePaidDominoesAndThePlayersTurnGoesOn) {
  extraBones.SetValue({.active = true, .dominoes_given = 2});
  StartWith({{1, 2}, {2, 3}, {0, 4}});
  const int boneyard = Boneyard();
  gameplay->SetState(std::make_shared<OpponentExtraBonesState>(*gameplay));
  ASSERT_TRUE(RunUntil<PlayerTurnState>());
  // Four seeded doubles and the two paid dominoes make six, while the human's three tiles stay
  // untouched.
  EXPECT_EQ(Bot().Tiles().size(), 6u);
  EXPECT_EQ(Boneyard(), boneyard - 2);
  EXPECT_EQ(gameplay->CurrentPlayerId(), Human().Id());
  EXPECT_EQ(Human().Tiles().size(), 3u);
}

// The domino sent back is the highest double, the blank one included, or else the highest domino.
struct SendBackCase {
  const char* name;
  std::vector<std::pair<int, int>> hand;
  std::pair<int, int> chosen;
  friend void PrintTo(const SendBackCase& c, std::ostream* os) { *os << c.name; }
};

class SendBackTest : public OfferStatesTest, public ::testing::WithParamInterface<SendBackCase> {};

TEST_P(SendBackTest, TheChosenDominoGoesBackToTheBoneyardOnceAndTheTurnGoesOn) {
  StartWith(GetParam().hand);
  const int boneyard = Boneyard();
  gameplay->SetState(std::make_shared<BackDominoToBoneyardState>(*gameplay));
  // Holding the state by shared pointer keeps it alive after the match has moved on, so
  // CanSendBack can still be asked at the end.
  auto state = std::static_pointer_cast<BackDominoToBoneyardState>(gameplay->CurrentStatePtr());
  Frames(2);
  auto [left, right] = GetParam().chosen;
  auto tile = InHand(Human(), left, right);
  ASSERT_EQ(state->Tile(), tile);
  auto sent = state->BackToBoneyard();
  // The second request comes with no frame in between and must not send the tile twice: the count
  // of 1 and the boneyard's growth by one hold it to that.
  auto again = state->BackToBoneyard();
  ASSERT_TRUE(RunUntil<PlayerTurnState>());
  EXPECT_FALSE(InHand(Human(), left, right));
  EXPECT_EQ(std::ranges::count(gameplay->Deck().GetTiles(), tile), 1);
  EXPECT_EQ(Boneyard(), boneyard + 1);
  EXPECT_EQ(Human().Tiles().size(), GetParam().hand.size() - 1);
  EXPECT_FALSE(state->CanSendBack());
}

// The blank double wins with 0 pips against the 11 of 6-5, and 2-2 beats both 1-1 and 6-5. The
// hand without a double falls back to pips, where 5-6 wins with 11.
INSTANTIATE_TEST_SUITE_P(Hands, SendBackTest,
                         ::testing::Values(SendBackCase{"BlankDouble", {{0, 0}, {6, 5}, {1, 2}}, {0, 0}},
                                           SendBackCase{"HighestDouble", {{1, 1}, {6, 5}, {2, 2}}, {2, 2}},
                                           SendBackCase{"NoDouble", {{1, 2}, {5, 6}, {0, 4}}, {5, 6}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace match
