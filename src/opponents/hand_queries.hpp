// The questions the match asks about a hand: which tiles fit the table, its highest doublet and its
// highest tile. A hand is an ordered list of values; every answer that is a tile is the first one in
// hand order, and a query that finds nothing answers null.
#pragma once

#include <span>
#include <vector>

#include "rules/table.hpp"
#include "rules/tile_value.hpp"

namespace opponents {

using Hand = std::span<const rules::TileRef>;

// The sum of both ends: 6-6 is 12, 0-0 is 0.
inline int Rank(const rules::TileValue& tile) { return rules::Pips(tile.leftEnd) + rules::Pips(tile.rightEnd); }
// Equal ends, and never the golden tile.
inline bool IsDoublet(const rules::TileValue& tile) { return tile.IsTableDoublet(); }

bool Contains(Hand hand, const rules::TileRef& tile);
std::vector<rules::TileRef> GetAvailableMoves(Hand hand, const rules::Table& table);
rules::TileRef CheckIfMoveAvailable(Hand hand, const rules::Table& table);
// -1 without a doublet.
int GetHighestDoublet(Hand hand);
rules::TileRef GetHighestDoubletTile(Hand hand);
// The doublet whose left end is `value`.
rules::TileRef CheckIfDoubletInHand(Hand hand, rules::ETiles value);
// 0 for an empty hand.
int GetHighestRank(Hand hand);
// Null only for an empty hand.
rules::TileRef GetHighestRankTile(Hand hand);
rules::TileRef GetTileWithRank(Hand hand, int rank);

}  // namespace opponents
