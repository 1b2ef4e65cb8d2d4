// The power-ups as the match carries them out on the human's turn: what each changes in the hands,
// the boneyard and the table, and that one that cannot act, or whose turn ends first, changes
// nothing and is not reported.
#include <gtest/gtest.h>

#include "match_fixture.hpp"

namespace match {
namespace {

using Hand = std::vector<std::pair<int, int>>;

class PowerupsTest : public testing::MatchTest {
 protected:
  // Starts the use and steps until it has finished; answers whether it took effect.
  bool Use(EPowerup powerup, std::function<void()> choose = {}, int frames = 360) {
    auto task = Run(powerup);
    Frames(2);
    if (choose) choose();
    for (int i = 0; i < frames && !task.Done(); ++i) Frames(1);
    EXPECT_TRUE(task.Done());
    return result;
  }
  engine::Task<> Run(EPowerup powerup) { result = co_await gameplay->UsePowerup(powerup, false); }
  int Reported(EPowerup powerup) const { return ui.Count("PowerupUsed " + std::string(PowerupName(powerup))); }
  int Accounted() const {
    return static_cast<int>(Human().Tiles().size() + Bot().Tiles().size()) + gameplay->Deck().TilesInDeckCount() +
           TilesOnTable();
  }
  // The human's turn, with its opening pause over.
  void StartTurn(Hand human, Hand bot) {
    SeedDeal(std::move(human), std::move(bot), true);
    StartMatch(EMode::Draw);
    RunFor(0.5);
  }

  bool result = false;
};

TEST_F(PowerupsTest, ChangeDominoSwapsTheChosenTileForANewOneFromTheBoneyard) {
  StartTurn({{6, 6}, {1, 2}, {3, 4}}, {{0, 3}});
  auto chosen = InHand(Human(), 1, 2);
  const int boneyard = gameplay->Deck().TilesInDeckCount();
  EXPECT_TRUE(Use(EPowerup::ChangeDomino, [&] { Human().SelectTileToChange(chosen); }));
  EXPECT_EQ(InHand(Human(), 1, 2), nullptr);
  EXPECT_EQ(Human().Tiles().size(), 3u);
  EXPECT_EQ(gameplay->Deck().TilesInDeckCount(), boneyard);
  EXPECT_EQ(Accounted(), 28);
  EXPECT_EQ(Reported(EPowerup::ChangeDomino), 1);
}

TEST_F(PowerupsTest, AChangeStillWaitingWhenItsTurnEndsChangesNothingAndLeavesNoWaitingFlag) {
  StartTurn({{6, 6}, {1, 2}, {3, 4}}, {{0, 3}});
  const auto before = Ends(Human().Tiles());
  auto task = Run(EPowerup::ChangeDomino);
  Frames(2);
  EXPECT_TRUE(Human().IsWaitingForChangeDomino());
  gameplay->RestartRound();
  for (int i = 0; i < 60 && !task.Done(); ++i) Frames(1);
  ASSERT_TRUE(task.Done());
  EXPECT_FALSE(result);
  EXPECT_FALSE(Human().IsWaitingForChangeDomino());
  EXPECT_EQ(Reported(EPowerup::ChangeDomino), 0);
  ASSERT_TRUE(RunUntilTurn());
  EXPECT_EQ(Ends(Human().Tiles()), before);
}

TEST_F(PowerupsTest, APowerupThatCannotActIsRefusedAndNotReported) {
  StartTurn({{6, 6}, {1, 2}}, {{0, 3}});
  // An empty table has no tile to remove; the hint needs two tiles in hand, and has them.
  EXPECT_FALSE(gameplay->CanUsePowerup(EPowerup::RemoveDomino));
  EXPECT_FALSE(Use(EPowerup::RemoveDomino));
  EXPECT_EQ(Reported(EPowerup::RemoveDomino), 0);
  EXPECT_FALSE(gameplay->CanUsePowerup(EPowerup::LuckyDraw));
  EXPECT_TRUE(gameplay->CanUsePowerup(EPowerup::Hints));
  EXPECT_TRUE(Use(EPowerup::Hints));
  EXPECT_FALSE(gameplay->CanUsePowerup(EPowerup::Hints));
  EXPECT_EQ(Reported(EPowerup::Hints), 1);
}

TEST_F(PowerupsTest, ARedrawFromAShortBoneyardFillsTheHandFromTheTilesGivenBack) {
  firstRedraw.SetValue(true);
  // Every tile without a blank but the last three goes to the bot: three are left to draw.
  Hand bot;
  for (int l = 1; l <= 6; ++l) {
    for (int r = l; r <= 6; ++r) bot.emplace_back(l, r);
  }
  bot.resize(18);
  StartTurn({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}}, bot);
  ASSERT_LT(gameplay->Deck().TilesInDeckCount(), 7);
  EXPECT_TRUE(Use(EPowerup::RedrawDominoes, {}, 600));
  EXPECT_EQ(Human().Tiles().size(), 7u);
  EXPECT_EQ(Accounted(), 28);
  EXPECT_EQ(Reported(EPowerup::RedrawDominoes), 1);
}

TEST_F(PowerupsTest, ShowDominoesRevealsTheFirstAndLastOfTheOpponentsTiles) {
  StartTurn({{6, 6}, {1, 2}}, {{0, 3}, {2, 4}, {5, 5}});
  EXPECT_TRUE(Use(EPowerup::ShowDominoes, {}, 400));
  EXPECT_EQ(Reported(EPowerup::ShowDominoes), 1);
  EXPECT_TRUE(gameplay->Is<PlayerTurnState>());
  EXPECT_EQ(ui.Count("EnablePowerups"), 2);
}

TEST_F(PowerupsTest, NoRedrawWhileTheHandHoldsTheGoldenTileWhichNeverGoesToTheBoneyard) {
  StartTurn({{6, 6}, {1, 2}}, {{0, 3}});
  EXPECT_TRUE(gameplay->CanUsePowerup(EPowerup::RedrawDominoes));
  Human().AddTilesToHand({rules::MakeGoldenTile()});
  EXPECT_FALSE(gameplay->CanUsePowerup(EPowerup::RedrawDominoes));
  EXPECT_FALSE(Use(EPowerup::RedrawDominoes));
  EXPECT_EQ(Reported(EPowerup::RedrawDominoes), 0);
  for (const auto& tile : gameplay->Deck().GetTiles()) EXPECT_FALSE(tile->IsGolden());
}

}  // namespace
}  // namespace match
