// The choice of the tile a seat should lay next, from its hand and the table alone. An ordered list
// of rules per mode decides: the first rule that yields a tile wins. Draw and Block share one list;
// All Fives has its own, built around open-end sums that are multiples of five. Nothing is kept
// between calls, so rules and move choice can play any number of rounds without a screen.
//
// Each deciding rule describes itself to the listeners of `AIDebug` (a debug overlay), and on the
// log channel "AIDebug" at debug severity while that is asked for; with neither no text is built.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "opponents/hand_queries.hpp"
#include "rules/game_mode.hpp"
#include "rules/table.hpp"

namespace opponents {

class AILogic {
 public:
  // One element of a chain list: a tile that could be laid after the element it extends.
  struct ChainData {
    rules::TileRef tile;
    int previous = -1;  // index of the extended element in its list; -1 is the empty start marker
    int depth = 0;
    int score = 0;                       // the pip value of the end this tile leaves open
    rules::MatchingTiles matchingTiles;  // first element only
  };
  // Element 0 can be laid now; the others follow in the order the search finds them.
  using ChainList = std::vector<ChainData>;
  // An element of a chain list, or none (index -1).
  struct ChainHit {
    ChainList list;
    int index = -1;
    const ChainData* Element() const { return index < 0 ? nullptr : &list[static_cast<size_t>(index)]; }
  };

  static constexpr const char* kDebugChannel = "AIDebug";
  // Every decision's text, for a debug overlay.
  static engine::Event<const std::string&>& AIDebug();
  // Whether the decisions are also written on the log channel.
  static void SetDebugListening(bool listening);
  // Whether anyone takes the texts, so that they are worth building.
  static bool DebugListening();
  // Hands a decision's text to the overlay and the channel.
  static void SendDebug(const std::string& text);

  // Null when nothing in the hand fits.
  static rules::TileRef GetTileForNextMove(rules::EMode mode, Hand hand, const rules::Table& table);
  static std::vector<rules::TileRef> GetLongestAvailableChain(Hand hand, const rules::Table& table);
  static rules::TileRef GetScoringTile(Hand hand, const rules::Table& table, int& score);
  static std::vector<rules::TileRef> GetHighestScoringChain(Hand hand, const rules::Table& table, int& score);
  static rules::TileRef GetFrequentTile(Hand hand);

  static ChainHit GetChainData(int tilesLimit, Hand hand, std::span<const rules::TileRef> availableMoves,
                               const rules::Table& table, int& score);
  static std::vector<ChainList> CreateDataChains(Hand hand, std::span<const rules::TileRef> availableMoves,
                                                 const rules::Table& table);
  static ChainList CreateMovesChain(const rules::TileRef& startingTile, Hand hand, const rules::Table& table,
                                    bool rightEndToCheck);
  static void BuildChain(Hand hand, ChainList& chain, bool rightEndToCheck, int depth, int previousTileIndex);

  // A listing of the hand and its longest chain for developers, on the "AI" channel.
  static void DebugCheckChains(rules::EMode mode, Hand hand, const rules::Table& table);

 private:
  static rules::TileRef DrawOrBlockMove(Hand hand, std::span<const rules::TileRef> moves, const rules::Table& table);
  static rules::TileRef AllFivesMove(Hand hand, std::span<const rules::TileRef> moves, const rules::Table& table);
};

}  // namespace opponents
