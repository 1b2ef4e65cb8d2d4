// Small hands, tables and a hand view that records what a seat asks of it.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "board/hand_view.hpp"
#include "rules/table.hpp"

namespace opponents::testing {

// Every call makes new tiles, in the order given. Code that compares tiles by identity must keep
// the returned references, since equal pips don't make the same domino.
inline std::vector<rules::TileRef> HandOf(std::initializer_list<std::pair<int, int>> ends) {
  std::vector<rules::TileRef> hand;
  for (auto [left, right] : ends) hand.push_back(rules::MakeTile(left, right));
  return hand;
}

// Left end first, so a tile made from 2 and 5 reads "2-5". A null reference reads "none", which
// lets tables of cases name a missing tile.
inline std::string Ends(const rules::TileRef& tile) {
  return tile ? std::to_string(rules::Pips(tile->leftEnd)) + "-" + std::to_string(rules::Pips(tile->rightEnd)) : "none";
}

// Lays tiles on the table as given: the first in the centre, the others at the named ends.
inline void Lay(rules::Table& table, std::initializer_list<std::tuple<int, int, rules::EDirection>> tiles) {
  // Order matters, because each tile joins what already lies on the table.
  for (auto [left, right, dir] : tiles) table.AddTileToTable(rules::MakeTile(left, right), dir);
}

// Nothing is animated: the coroutines reach co_return without waiting, so a test can look at the
// records right after the call.
class FakeHandView : public board::HandView {
 public:
  void SortTilesInHand(const std::vector<rules::TileRef>& tiles, float delay, bool instant) override {
    sorts.push_back({tiles, delay, instant});
  }
  engine::Task<> FlyAndSortTilesInHand(std::vector<rules::TileRef>, std::vector<rules::TileRef> flying, float,
                                       bool isBotPlayer, engine::CancellationToken, float, bool) override {
    // Keeps only the flying tiles and the bot flag; the other arguments are ignored.
    flown.push_back({std::move(flying), isBotPlayer});
    co_return;
  }
  // A tile gets an entry only when it is named here, so a missing entry means it was never
  // touched, while false means it was lit.
  void SetDimmed(const rules::TileValue& tile, bool on) override { dimmed[&tile] = on; }
  void ShowHint(const rules::TileValue& tile) override { hinted = &tile; }
  // Holds the size of the latest call, whereas cleared adds up over all calls.
  void DropTiles(const std::vector<rules::TileRef>& tiles) override { dropped = tiles.size(); }
  void SwapTilePlaces(const rules::TileValue& first, const rules::TileValue& second) override {
    swapped = {&first, &second};
  }
  // Leaves no record, unlike ReturnTileToBoneyard.
  engine::Task<> FlyTileToBoneyard(rules::TileRef, glm::vec3, engine::CancellationToken, float, float) override {
    co_return;
  }
  engine::Task<> ReturnTileToBoneyard(rules::TileRef tile, glm::vec3, engine::CancellationToken, float,
                                      float) override {
    returned.push_back(std::move(tile));
    co_return;
  }
  engine::Task<> RevealTile(rules::TileRef tile, engine::CancellationToken, float, float) override {
    revealed.push_back(std::move(tile));
    co_return;
  }
  void SetDraggable(const std::vector<rules::TileRef>&, bool isDraggable) override { draggable = isDraggable; }
  void ClearHand(const std::vector<rules::TileRef>& tiles) override { cleared += tiles.size(); }
  void Shake(const rules::TileValue& tile, float) override { shaken.push_back(&tile); }

  struct Sort {
    std::vector<rules::TileRef> tiles;
    float delay;
    bool instant;
  };
  std::vector<Sort> sorts;
  std::vector<std::pair<std::vector<rules::TileRef>, bool>> flown;
  // Keyed by address without owning the tile, so the test must keep its references alive.
  std::map<const rules::TileValue*, bool> dimmed;
  const rules::TileValue* hinted = nullptr;
  size_t dropped = 0;
  size_t cleared = 0;
  std::vector<const rules::TileValue*> shaken;
  std::vector<rules::TileRef> returned;
  std::vector<rules::TileRef> revealed;
  // Starts true, so it changes only when a seat turns dragging off.
  bool draggable = true;
  std::pair<const rules::TileValue*, const rules::TileValue*> swapped{};
};

}  // namespace opponents::testing
