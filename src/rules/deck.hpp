// The boneyard of one round: the values not yet in a hand or on the table. A fresh deck makes the
// 28 double-six values, and those objects are the dominoes of the round.
#pragma once

#include <vector>

#include "engine/core/random.hpp"
#include "rules/tile_value.hpp"

namespace rules {

class Deck {
 public:
  explicit Deck(engine::Random& random);

  int TilesInDeckCount() const { return static_cast<int>(tilesInDeck_.size()); }

  // Appends every missing pair, low end first, after the values already here.
  void InitDeck();
  bool IsDuplicate(const TileValue& tile) const;
  // Up to `amount` values drawn at random; fewer once the deck runs out.
  std::vector<TileRef> DrawTilesFromDeck(int amount);
  // Only on a non-empty deck.
  TileRef DrawTileFromDeck();
  // Takes the deck's own value with the ends of `tile` (either order) out of the deck, or null.
  TileRef GetTile(const TileValue& tile);
  // In deck order; the boneyard layout and the bot walk it.
  const std::vector<TileRef>& GetTiles() const { return tilesInDeck_; }
  void RemoveTileFromDeck(const TileRef& tile);
  // Puts a value back at the end unless it is null or this very object is already here.
  void AddTileToDeck(TileRef tile);
  void RandomizeDeckOrder();
  void Clear() { tilesInDeck_.clear(); }

 private:
  bool Contains(const TileRef& tile) const;

  engine::Random& random_;
  std::vector<TileRef> tilesInDeck_;
};

}  // namespace rules
