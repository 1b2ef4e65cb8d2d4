/*
 * Answers questions about a hand by scanning it from front to back, without changing it or keeping
 * anything between calls. Whether a tile fits is left to the table's IsMatchPossible. Height is
 * judged by Rank, so the highest-tile queries first find the top rank and then look for a tile
 * that has it. The tiles are dereferenced, so none in the hand may be null.
 */
#include "opponents/hand_queries.hpp"

#include <algorithm>

namespace opponents {

bool Contains(Hand hand, const rules::TileRef& tile) { return std::ranges::find(hand, tile) != hand.end(); }

std::vector<rules::TileRef> GetAvailableMoves(Hand hand, const rules::Table& table) {
  std::vector<rules::TileRef> moves;
  for (const auto& tile : hand) {
    if (table.IsMatchPossible(tile)) moves.push_back(tile);
  }
  return moves;
}

rules::TileRef CheckIfMoveAvailable(Hand hand, const rules::Table& table) {
  auto at = std::ranges::find_if(hand, [&](const rules::TileRef& tile) { return table.IsMatchPossible(tile); });
  return at == hand.end() ? nullptr : *at;
}

int GetHighestDoublet(Hand hand) {
  // -1 lies below every doublet's rank, so 0-0, with rank 0, still counts as one.
  int highest = -1;
  for (const auto& tile : hand) {
    if (IsDoublet(*tile)) highest = std::max(highest, Rank(*tile));
  }
  return highest;
}

rules::TileRef GetHighestDoubletTile(Hand hand) {
  const int highest = GetHighestDoublet(hand);
  // Rank alone would not do: 4-4 and 6-2 both come to 8.
  auto at = std::ranges::find_if(hand, [&](const auto& tile) { return IsDoublet(*tile) && Rank(*tile) == highest; });
  return at == hand.end() ? nullptr : *at;
}

rules::TileRef CheckIfDoubletInHand(Hand hand, rules::ETiles value) {
  // One end is enough to compare, as a doublet's ends are equal.
  auto at = std::ranges::find_if(hand, [&](const auto& tile) { return IsDoublet(*tile) && tile->leftEnd == value; });
  return at == hand.end() ? nullptr : *at;
}

int GetHighestRank(Hand hand) {
  if (hand.empty()) return 0;
  int highest = Rank(*hand.front());
  for (const auto& tile : hand) highest = std::max(highest, Rank(*tile));
  return highest;
}

// With 6-3 and 5-4 in hand, both of rank 9, the one held first wins.
rules::TileRef GetHighestRankTile(Hand hand) {
  if (hand.empty()) return nullptr;
  return GetTileWithRank(hand, GetHighestRank(hand));
}

rules::TileRef GetTileWithRank(Hand hand, int rank) {
  auto at = std::ranges::find_if(hand, [&](const auto& tile) { return Rank(*tile) == rank; });
  return at == hand.end() ? nullptr : *at;
}

}  // namespace opponents
