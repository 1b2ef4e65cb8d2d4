// Move choice against itself on the rules alone: thousands of seeded rounds in each mode, checking
// that every chosen tile is held and fits and that no domino is lost or doubled.
#include <gtest/gtest.h>

#include <set>

#include "opponents/ai_logic.hpp"
#include "opponents/player.hpp"
#include "rules/deck.hpp"

namespace opponents {
namespace {

// The tables here lay tiles out with it; the tests never look at the layout.
engine::Random layoutRandom;

struct Round {
  rules::EMode mode;
  engine::Random random;
  rules::Deck deck{random};
  rules::Table table{mode == rules::EMode::AllFives, false, layoutRandom};
  Player seats[2]{Player(1), Player(2, nullptr)};

  Round(rules::EMode m, uint64_t seed) : mode(m), random(seed) {}

  // Every one of the 28 dominoes exactly once, in a hand, on the table or in the deck.
  ::testing::AssertionResult AllTilesAccountedFor() const {
    std::vector<const rules::TileValue*> all;
    for (const auto& seat : seats)
      for (const auto& tile : seat.Tiles()) all.push_back(tile.get());
    for (const auto& tile : table.TilesOnTable()) all.push_back(tile.get());
    for (const auto& tile : deck.GetTiles()) all.push_back(tile.get());
    std::set<const rules::TileValue*> distinct(all.begin(), all.end());
    if (all.size() != 28 || distinct.size() != 28) {
      return ::testing::AssertionFailure() << all.size() << " tiles, " << distinct.size() << " distinct";
    }
    return ::testing::AssertionSuccess();
  }

  // Draws until something fits (Draw and All Fives only); false when the seat stays blocked.
  bool FindMove(Player& seat) {
    while (!seat.CheckIfMoveAvailable(table)) {
      if (mode == rules::EMode::Block || deck.TilesInDeckCount() == 0) return false;
      seat.AddTilesToHand({deck.DrawTileFromDeck()});
    }
    return true;
  }

  ::testing::AssertionResult Play() {
    for (auto& seat : seats) seat.AddTilesToHand(deck.DrawTilesFromDeck(7));
    int turn = random.Range(0, 2), passes = 0;
    while (passes < 2) {
      Player& seat = seats[turn];
      turn = 1 - turn;
      if (!FindMove(seat)) {
        ++passes;
        continue;
      }
      passes = 0;
      auto tile = AILogic::GetTileForNextMove(mode, seat.Tiles(), table);
      if (!tile || !Contains(seat.Tiles(), tile) || !table.IsMatchPossible(tile)) {
        return ::testing::AssertionFailure() << "an illegal move";
      }
      seat.RemoveTileFromHand(tile);
      table.AddTileToTable(tile, rules::EDirection::NotSet);
      const int left = static_cast<int>(seat.Tiles().size());
      if (table.CanApplySpinner(*tile, left) && !table.Spinner()) table.ApplySpinner(tile);
      if (auto broken = table.CheckInvariants(); !broken.empty()) return ::testing::AssertionFailure() << broken;
      if (left == 0) break;
    }
    return AllTilesAccountedFor();
  }
};

TEST(SelfPlayTest, SeededRoundsPlayOnlyLegalMovesAndLoseNoTile) {
  for (rules::EMode mode : {rules::EMode::Draw, rules::EMode::Block, rules::EMode::AllFives}) {
    int emptied = 0;
    for (uint64_t seed = 1; seed <= 2000; ++seed) {
      Round round(mode, seed);
      ASSERT_TRUE(round.Play()) << "mode " << static_cast<int>(mode) << ", seed " << seed;
      emptied += round.seats[0].Tiles().empty() || round.seats[1].Tiles().empty();
    }
    // Rounds end mostly with an empty hand; Block, without a boneyard, is often blocked.
    EXPECT_GT(emptied, mode == rules::EMode::Block ? 500 : 1500) << "mode " << static_cast<int>(mode) << ": " << emptied;
  }
}

}  // namespace
}  // namespace opponents
