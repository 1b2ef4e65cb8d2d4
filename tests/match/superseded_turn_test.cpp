#include <gtest/gtest.h>

#include <set>

#include "board/tile.hpp"
#include "match/states/boneyard_state.hpp"
#include "match/states/end_states.hpp"
#include "match/states/tile_added_state.hpp"
#include "match_fixture.hpp"

namespace match {
namespace {

class SupersededTurnTest : public testing::MatchTest {
 protected:
  // Lays a tile of the human's hand as a tap does, and steps until the bot's turn begins.
  void HumanLays(int left, int right) {
    gameplay->OnTileClicked(InHand(Human(), left, right), false);
    ASSERT_TRUE(RunUntil<OpponentTurnState>());
  }
  bool InPlay() const { return IsTurn() || gameplay->Is<TileAddedToTableState>() || gameplay->Is<BoneyardState>(); }
  int ClocksStarted() const { return ui.Count("StartPlayerTimer 1") + ui.Count("StartPlayerTimer 2"); }
  int PowerupsOffered() const { return ui.Count("EnablePowerups") + ui.Count("ShowLuckyDraw"); }
};

TEST_F(SupersededTurnTest, ABotWhoseClockRunsOutWhileItThinksLaysNothingAfterwards) {
  SeedDeal({{1, 2}, {3, 4}}, {{6, 6}, {5, 5}}, false);
  StartMatch(EMode::Draw, true);
  ASSERT_TRUE(gameplay->Is<OpponentTurnState>());
  RunFor(0.5);
  ui.timerEnds[1]();
  ASSERT_TRUE(gameplay->Is<PlayerTurnState>());
  RunFor(3);
  EXPECT_EQ(TilesOnTable(), 0);
  EXPECT_EQ(Bot().Tiles().size(), 2u);
  EXPECT_TRUE(gameplay->Is<PlayerTurnState>());
}

// Each wait of a turn, and what takes the round away during it.
struct WaitCase {
  const char* name;
  bool restart;  // otherwise the match is left
  enum { BotTurn, BotBoneyard, HumanBoneyard } wait;
  friend void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }
};

class TurnWaitTest : public SupersededTurnTest, public ::testing::WithParamInterface<WaitCase> {
 protected:
  void ReachWait(decltype(WaitCase::wait) wait) {
    switch (wait) {
      case WaitCase::BotTurn:
        SeedDeal({{1, 2}, {3, 4}}, {{6, 6}, {5, 5}}, false);
        StartMatch(EMode::Draw, true);
        ASSERT_TRUE(gameplay->Is<OpponentTurnState>());
        Frames(5);
        break;
      case WaitCase::BotBoneyard:
        SeedDeal({{6, 6}, {1, 2}}, {{0, 1}, {0, 2}}, true);
        StartMatch(EMode::Draw, true);
        HumanLays(6, 6);
        ASSERT_TRUE(RunUntil<PauseState>());
        Frames(10);
        break;
      case WaitCase::HumanBoneyard:
        SeedDeal({{1, 2}, {3, 4}}, {{6, 6}, {6, 5}}, false);
        StartMatch(EMode::Draw, true);
        ASSERT_TRUE(RunUntil<BoneyardState>());
        RunFor(1);
        gameplay->OnTileClicked(gameplay->GetTilesOnBoneyard().front(), false);
        Frames(5);
        ASSERT_EQ(Human().Tiles().size(), 3u) << "the drawn tile is on its way";
        break;
    }
  }
};

TEST_P(TurnWaitTest, ARestartOrAnExitDuringTheWaitLaysPassesStartsAndOffersNothing) {
  bool restart = GetParam().restart;
  ReachWait(GetParam().wait);
  int clocks = ClocksStarted();
  int powerups = PowerupsOffered();
  if (restart) {
    gameplay->RestartRound();
  } else {
    gameplay->ExitAction().Detach();
  }
  // Up to the first turn of the restored round, or for two seconds after an exit.
  for (int frame = 0; frame < 120 && !IsTurn(); ++frame) {
    Frames(1);
    ASSERT_FALSE(gameplay->Is<TileAddedToTableState>() || gameplay->Is<BoneyardState>()) << "frame " << frame;
  }
  EXPECT_EQ(IsTurn(), restart);
  EXPECT_EQ(TilesOnTable(), 0);
  EXPECT_EQ(ClocksStarted(), clocks);
  EXPECT_EQ(PowerupsOffered(), powerups);
  if (restart && gameplay->Is<PlayerTurnState>()) {
    // The restored turn of the human waits for a tap; a stale flow ending now would pass it on.
    auto* turn = gameplay->CurrentState();
    RunFor(2);
    EXPECT_EQ(gameplay->CurrentState(), turn);
  }
}

INSTANTIATE_TEST_SUITE_P(Waits, TurnWaitTest,
                         ::testing::Values(WaitCase{"RestartInBotTurn", true, WaitCase::BotTurn},
                                           WaitCase{"ExitInBotTurn", false, WaitCase::BotTurn},
                                           WaitCase{"RestartInBotBoneyard", true, WaitCase::BotBoneyard},
                                           WaitCase{"ExitInBotBoneyard", false, WaitCase::BotBoneyard},
                                           WaitCase{"RestartInHumanBoneyard", true, WaitCase::HumanBoneyard},
                                           WaitCase{"ExitInHumanBoneyard", false, WaitCase::HumanBoneyard}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SupersededTurnTest, ADelayedBlockFromAReplacedStateDoesNothing) {
  SeedDeal({{1, 2}, {3, 4}}, {{6, 6}, {6, 5}}, false);
  StartMatch(EMode::Draw);
  ASSERT_TRUE(RunUntil<PlayerTurnState>());
  // The human cannot move; the turn's blocked flow is waiting when another state takes over.
  Frames(10);
  gameplay->SetState(std::make_shared<PauseState>(*gameplay));
  RunFor(2);
  EXPECT_TRUE(gameplay->Is<PauseState>());
  EXPECT_FALSE(messages.Shown("player_boneyard"));
}

TEST_F(SupersededTurnTest, ADelayedBlockOfAPlayerWhoCanMoveDoesNothing) {
  SeedDeal({{1, 2}, {3, 4}}, {{6, 6}, {0, 1}}, true);
  StartMatch(EMode::Draw);
  auto* turn = gameplay->CurrentState();
  engine::Task<> blocked = gameplay->PlayerBlocked(*turn, gameplay->Token());
  Frames(60);
  EXPECT_EQ(gameplay->CurrentState(), turn);
  EXPECT_FALSE(messages.Shown("player_boneyard"));
}

TEST_F(SupersededTurnTest, ARefusedDragGoesBackToTheHand) {
  SeedDeal({{6, 1}, {2, 3}}, {{6, 6}, {0, 1}}, false);
  StartMatch(EMode::Draw);
  // Dragged in the bot's turn, which takes no tile, then in the human's, which refuses this one.
  for (bool humanTurn : {false, true}) {
    SCOPED_TRACE(humanTurn ? "human's turn" : "bot's turn");
    if (humanTurn) ASSERT_TRUE(RunUntil<PlayerTurnState>());
    auto tile = InHand(Human(), 2, 3);
    auto& view = *world.tiles->TileOf(*tile);
    view.GetNode().SetWorldPosition(view.StartPos() + glm::vec3(0, 2, 0));
    gameplay->OnTileClicked(tile, true);
    RunFor(1);
    EXPECT_LT(glm::distance(view.GetNode().WorldPosition(), view.StartPos()), 0.01f);
  }
}

TEST_F(SupersededTurnTest, ARestartGivesBackTheDealtHandsAndTotalsEveryTime) {
  allFivesTargets.SetValue({100});
  SeedDeal({{5, 5}, {1, 2}, {3, 4}}, {{0, 1}, {0, 2}}, true);
  StartMatch(EMode::AllFives);
  auto human = Ends(Human().Tiles());
  auto bot = Ends(Bot().Tiles());
  for (int restart = 0; restart < 2; ++restart) {
    SCOPED_TRACE(restart);
    HumanLays(5, 5);
    ASSERT_EQ(Human().Points(), 10);
    gameplay->RestartRound();
    ASSERT_TRUE(RunUntil<PlayerTurnState>());
    EXPECT_EQ(Ends(Human().Tiles()), human);
    EXPECT_EQ(Ends(Bot().Tiles()), bot);
    EXPECT_EQ(Human().Points(), 0);
    EXPECT_EQ(Bot().Points(), 0);
    EXPECT_EQ(TilesOnTable(), 0);
    EXPECT_EQ(gameplay->GetTilesOnBoneyard().size(), 28u - 5u);
  }
}

// Leaving the match while the bot is about to lay its tile, at moments across its choice: the turn
// ends without reading the bot, whose seat has gone with the match.
class LeaveDuringBotMoveTest : public SupersededTurnTest, public ::testing::WithParamInterface<int> {};

TEST_P(LeaveDuringBotMoveTest, TheTurnEndsQuietly) {
  SeedDeal({{1, 2}, {3, 4}}, {{6, 6}, {5, 5}}, false);
  StartMatch(EMode::Draw);
  ASSERT_TRUE(gameplay->Is<OpponentTurnState>());
  Frames(GetParam());
  gameplay->ExitAction().Detach();
  RunFor(1);
  EXPECT_EQ(TilesOnTable(), 0);
}

INSTANTIATE_TEST_SUITE_P(Frames, LeaveDuringBotMoveTest, ::testing::Values(12, 15, 18, 21, 24));

// Restarts while a redraw's tiles fly: the flow stops, and the restored boneyard keeps exactly the
// tiles of the deal, none of the old round's added.
TEST_F(SupersededTurnTest, RestartsDuringARedrawLeaveTheRestoredBoneyardAlone) {
  SeedDeal({{1, 2}, {3, 4}, {0, 5}, {2, 6}, {1, 1}, {3, 5}, {4, 6}}, {{6, 6}, {5, 5}, {4, 4}, {3, 3}}, true);
  firstRedraw.SetValue(true);  // not the installation's first redraw, which deals afresh
  StartMatch(EMode::Draw);
  // A redraw in a round restarted once, so that its boneyard is the restart's own.
  gameplay->RestartRound();
  ASSERT_TRUE(RunUntil<PlayerTurnState>());
  Frames(2);
  auto redraw = gameplay->UsePowerup(EPowerup::RedrawDominoes, false);
  Frames(3);
  gameplay->RestartRound();
  RunFor(6);
  ASSERT_TRUE(gameplay->Is<PlayerTurnState>());
  EXPECT_EQ(Ends(Human().Tiles()),
            (std::vector<std::pair<int, int>>{{1, 2}, {3, 4}, {0, 5}, {2, 6}, {1, 1}, {3, 5}, {4, 6}}));
  EXPECT_EQ(gameplay->Deck().TilesInDeckCount(), 28 - 11);
  std::vector<rules::TileRef> all = gameplay->Deck().GetTiles();
  for (const auto* hand : {&Human().Tiles(), &Bot().Tiles()}) all.insert(all.end(), hand->begin(), hand->end());
  std::set<std::pair<int, int>> distinct;
  for (auto [l, r] : Ends(all)) distinct.insert({std::min(l, r), std::max(l, r)});
  EXPECT_EQ(distinct.size(), 28u);
}

}  // namespace
}  // namespace match
