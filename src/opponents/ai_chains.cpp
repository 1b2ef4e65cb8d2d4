// The chain searches of move choice: every line of play a hand could make from each tile that fits,
// the longest of them, and the search for an open-end sum that is a multiple of five.
#include <algorithm>

#include "opponents/ai_logic.hpp"

namespace opponents {
namespace {

using rules::Pips;

// Looks through the whole list, not only the line leading to the current element, so a tile used
// in one branch is closed to its sibling branches too.
bool InChain(const AILogic::ChainList& chain, const rules::TileRef& tile) {
  return std::ranges::any_of(chain, [&](const AILogic::ChainData& element) { return element.tile == tile; });
}

// A double counts both halves: 3-3 gives 6, while 3-5 laid with its 5 outward gives 5.
int FollowerScore(const rules::TileValue& tile, rules::ETiles open) {
  return IsDoublet(tile) ? Pips(open) * 2 : Pips(open);
}

// The first tile laid on an empty table leaves both ends open, so its full rank counts: 6-4 gives
// 10. Otherwise a plain tile counts only its open end, which is the right one when
// `rightEndToCheck` is true.
int FirstScore(const rules::TileValue& tile, const rules::Table& table, bool rightEndToCheck) {
  if (table.TilesOnTableCount() == 0 || IsDoublet(tile)) return Rank(tile);
  return Pips(rightEndToCheck ? tile.rightEnd : tile.leftEnd);
}

// From a found element back to the first tile of its list, then turned to run from the first.
std::vector<rules::TileRef> ChainUpTo(const AILogic::ChainList& list, int index) {
  std::vector<rules::TileRef> tiles;
  // Each element's `previous` is smaller than its own index, and the first element holds -1, so
  // this walk ends.
  for (int at = index; at >= 0; at = list[static_cast<size_t>(at)].previous) {
    const auto& tile = list[static_cast<size_t>(at)].tile;
    if (tile && std::ranges::find(tiles, tile) == tiles.end()) tiles.push_back(tile);
  }
  std::ranges::reverse(tiles);
  return tiles;
}

// What laying the first element on the end of `matched` takes away from the open-end sum.
int CoveredValue(const AILogic::ChainData& first, const rules::TileRef& matched, const rules::Table& table) {
  const bool spinnerOpen = table.IsSpinnerOpen();
  const bool isSpinner = matched == table.Spinner();
  // The first tile would start a north or south arm on the spinner. No counted end is covered
  // there, so nothing comes off the sum.
  const bool newArm =
      isSpinner && spinnerOpen && (matched == first.matchingTiles.North || matched == first.matchingTiles.South);
  if (newArm) return 0;
  // A double at an end counts with both halves, so covering 6-6 takes away 12. A spinner that is
  // not open is left to the plain case below.
  if (IsDoublet(*matched) && !(isSpinner && !spinnerOpen)) return Rank(*matched);
  const auto& tile = *first.tile;
  // The end that does not carry the open score is the one that meets the table. For 3-5 with score
  // 5 the left end is not 5, so the 3 is returned; for 5-3 with score 5 the right end, again 3, is
  // returned.
  return Pips(Pips(tile.leftEnd) == first.score ? tile.rightEnd : tile.leftEnd);
}

}  // namespace

AILogic::ChainList AILogic::CreateMovesChain(const rules::TileRef& startingTile, Hand hand, const rules::Table& table,
                                             bool rightEndToCheck) {
  ChainList chain;
  // A tile enters a list at most once, so the list never outgrows the hand.
  chain.reserve(hand.size() + 1);
  // The starting tile goes in before the search, so InChain keeps it from being laid again
  // although it is still in `hand`. Its `previous` of -1 is where ChainUpTo stops.
  chain.push_back({.tile = startingTile,
                   .previous = -1,
                   .depth = 0,
                   .score = FirstScore(*startingTile, table, rightEndToCheck),
                   .matchingTiles = table.GetMatchingTiles(*startingTile, rightEndToCheck)});
  BuildChain(hand, chain, rightEndToCheck, 0, 0);
  return chain;
}

// Depth-first search that appends to one shared list. Each recursive call follows an append and
// InChain bars repeats, so the recursion cannot go deeper than the number of tiles in the hand.
void AILogic::BuildChain(Hand hand, ChainList& chain, bool rightEndToCheck, int depth, int previousTileIndex) {
  const auto& extended = *chain[static_cast<size_t>(previousTileIndex)].tile;
  // Copied before the loop, so the value to match stays the same while nested calls append to the
  // list.
  const rules::ETiles end = rightEndToCheck ? extended.rightEnd : extended.leftEnd;
  // Every recursive call extends the position right after the extended element, as the search
  // has always done, whichever element was appended last.
  const int next = previousTileIndex + 1;
  for (const auto& tile : hand) {
    if (tile->leftEnd == end && !InChain(chain, tile)) {
      chain.push_back({.tile = tile,
                       .previous = previousTileIndex,
                       .depth = depth + 1,
                       .score = FollowerScore(*tile, tile->rightEnd)});
      // The left end has met the open end, so the right end is the one to extend from; the
      // mirrored case below passes false.
      BuildChain(hand, chain, true, depth + 1, next);
    }
    if (tile->rightEnd == end) {
      // A double matches with both ends and was already appended by the case above, so this check
      // stops a second entry.
      if (InChain(chain, tile)) continue;
      chain.push_back({.tile = tile,
                       .previous = previousTileIndex,
                       .depth = depth + 1,
                       .score = FollowerScore(*tile, tile->leftEnd)});
      BuildChain(hand, chain, false, depth + 1, next);
    }
  }
}

// A tile whose two ends both fit gets two lists, one for each way of laying it, hence the room for
// twice the moves. When the left end meets the table the right end stays open, so
// `rightEndToCheck` is true.
std::vector<AILogic::ChainList> AILogic::CreateDataChains(Hand hand, std::span<const rules::TileRef> availableMoves,
                                                          const rules::Table& table) {
  std::vector<ChainList> chains;
  chains.reserve(2 * availableMoves.size());
  for (const auto& move : availableMoves) {
    if (table.CheckIfLeftIsMatchingSuit(*move)) chains.push_back(CreateMovesChain(move, hand, table, true));
    if (table.CheckIfRightIsMatchingSuit(*move)) chains.push_back(CreateMovesChain(move, hand, table, false));
  }
  return chains;
}

std::vector<rules::TileRef> AILogic::GetLongestAvailableChain(Hand hand, const rules::Table& table) {
  const auto moves = GetAvailableMoves(hand, table);
  if (moves.empty()) return {};
  const auto chains = CreateDataChains(hand, moves, table);
  const ChainList* best = nullptr;
  int bestIndex = -1, bestDepth = 0;
  for (const auto& list : chains) {
    // CreateMovesChain puts the starting tile in each list, so there is always an element to
    // dereference.
    const int deepest = std::ranges::max_element(list, {}, &ChainData::depth)->depth;
    // Equal depth replaces the earlier choice: with deepest values 2, 3 and 3 the third list wins.
    // Starting from 0 also admits a list with just its starting tile, so the result can be a
    // single tile and callers test for more than one.
    if (deepest < bestDepth) continue;
    best = &list;
    bestDepth = deepest;
    // Within the chosen list the first element at the greatest depth is taken.
    bestIndex = static_cast<int>(std::ranges::find(list, deepest, &ChainData::depth) - list.begin());
  }
  return best == nullptr ? std::vector<rules::TileRef>{} : ChainUpTo(*best, bestIndex);
}

// Follows the open-end sum along each list, once for each table tile the first element can meet,
// and stops a walk at the first non-zero multiple of five. At most `tilesLimit` elements are
// tried. `score` always belongs to the returned hit, and stays 0 when there is none.
AILogic::ChainHit AILogic::GetChainData(int tilesLimit, Hand hand, std::span<const rules::TileRef> availableMoves,
                                        const rules::Table& table, int& score) {
  score = 0;
  ChainHit result;
  for (auto& list : CreateDataChains(hand, availableMoves, table)) {
    int found = -1;
    for (const auto& matched : list.front().matchingTiles.GetMatchingTiles()) {
      int sum = table.SumOfAllEnds();
      for (int i = 0; tilesLimit >= 1; ++i) {
        if (i == 0) {
          sum -= CoveredValue(list.front(), matched, table);
          const bool lone = table.TilesOnTableCount() == 1 && matched == table.TilesOnTable().front();
          // For a lone 5-5 spinner from which CoveredValue took 5, this puts the 5 back, so the
          // double still counts in full after the first tile is laid beside it.
          if (lone && IsDoublet(*matched) && matched == table.Spinner()) sum += Rank(*matched) / 2;
          sum += list.front().score;
        } else {
          // The new element's open value replaces that of the element before it. From a sum of 7,
          // covering a 3 with 3-5 gives 7 - 3 + 5 = 9; a following 5-6 gives 9 + 6 - 5 = 10, a hit
          // at index 1.
          sum += list[static_cast<size_t>(i)].score - list[static_cast<size_t>(i - 1)].score;
        }
        if (sum != 0 && sum % 5 == 0) {
          found = i;
          score = sum;
          break;
        }
        if (i + 1 >= tilesLimit || i + 1 >= static_cast<int>(list.size())) break;
      }
    }
    // The last success over all lists wins.
    if (found >= 0) result = {.list = std::move(list), .index = found};
  }
  return result;
}

// Looks at most two tiles ahead. The hit may be the second element of a list, so its tile is
// returned only if it can be laid now. `score` can be non-zero even when the result is null, so
// callers have to test the tile as well.
rules::TileRef AILogic::GetScoringTile(Hand hand, const rules::Table& table, int& score) {
  score = 0;
  const auto moves = GetAvailableMoves(hand, table);
  if (moves.empty()) return nullptr;
  const auto hit = GetChainData(2, hand, moves, table, score);
  const auto* element = hit.Element();
  if (element == nullptr || !element->tile || !Contains(moves, element->tile)) return nullptr;
  return element->tile;
}

// Looks up to 15 tiles ahead and returns the path from the first tile to the hit. GetChainData
// keeps its last hit, so `score` need not be the largest sum reachable.
std::vector<rules::TileRef> AILogic::GetHighestScoringChain(Hand hand, const rules::Table& table, int& score) {
  score = 0;
  const auto moves = GetAvailableMoves(hand, table);
  if (moves.empty()) return {};
  const auto hit = GetChainData(15, hand, moves, table, score);
  return hit.Element() == nullptr ? std::vector<rules::TileRef>{} : ChainUpTo(hit.list, hit.index);
}

}  // namespace opponents
