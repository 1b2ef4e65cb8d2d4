// What a seat's moves need of the board: the table of play and a random draw from the boneyard that
// the board shows leaving its panel. The board's controller fills it in for a match.
#pragma once

#include <vector>

#include "rules/deck.hpp"
#include "rules/table.hpp"

namespace opponents {

class TilesController {
 public:
  virtual ~TilesController() = default;
  virtual rules::Table& GetTable() = 0;
  // Up to `amount` values drawn at random from the deck.
  virtual std::vector<rules::TileRef> DrawTilesFromDeck(rules::Deck& deck, int amount) = 0;
};

}  // namespace opponents
