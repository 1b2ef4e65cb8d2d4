// What a seat's moves need of the board: the table of play, a random draw from the boneyard that
// the board shows leaving its panel, and the moments a tile leaves the boneyard or a hand for the
// table. The board's controller fills it in for a match; the defaults play the rules alone, so a
// headless run needs nothing but a table.
#pragma once

#include <vector>

#include "rules/deck.hpp"
#include "rules/table.hpp"

namespace opponents {

class Player;

class TilesController {
 public:
  virtual ~TilesController() = default;
  virtual rules::Table& GetTable() = 0;
  // Up to `amount` values drawn at random from the deck.
  virtual std::vector<rules::TileRef> DrawTilesFromDeck(rules::Deck& deck, int amount) = 0;
  // A chosen boneyard tile leaves the deck; the board lets its view go from the panel.
  virtual void TakeFromBoneyard(rules::Deck& deck, const rules::TileRef& tile) { deck.RemoveTileFromDeck(tile); }
  // A seat lays one of its tiles: it goes on the table at `direction` (NotSet for the closest
  // fitting end) and out of the seat's hand, which is laid out again.
  virtual void AddToTable(Player& seat, const rules::TileRef& tile, rules::EDirection direction);
};

}  // namespace opponents
