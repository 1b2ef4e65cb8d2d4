/*
 * Chooses a tile by running an ordered list of rules, each of which either returns a tile or falls
 * through to the next. GetTileForNextMove collects the fitting tiles first and passes them to the
 * list for the mode. Several rules search the whole hand, so their pick is checked against those
 * fitting tiles before it is accepted. The last rule picks from the fitting tiles themselves and
 * so always yields one. Decision texts go out through Tell, which shares one listening flag and
 * one event across all callers.
 */
#include "opponents/ai_logic.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/log.hpp"

namespace opponents {
namespace {

bool debugListening = false;

using rules::Pips;

std::string Ends(const rules::TileValue& tile) { return fmt::format("{}-{}", Pips(tile.leftEnd), Pips(tile.rightEnd)); }

// Takes a callable instead of a string, so the text is formatted only when somebody listens.
template <typename Make>
void Tell(Make make) {
  if (AILogic::DebugListening()) AILogic::SendDebug(make());
}

// The decision of a rule: its text, then its tile.
template <typename Make>
rules::TileRef Decide(rules::TileRef tile, Make make) {
  Tell(make);
  return tile;
}

constexpr const char* kOpening = "Rule 1: High score placement\nPlaying rank ";

// The null test comes first because the hand searches may find nothing. A tile they do find may
// still fit nowhere on the table.
bool Playable(std::span<const rules::TileRef> moves, const rules::TileRef& tile) {
  return tile && Contains(moves, tile);
}

// The first of the fitting tiles with the greatest rank.
rules::TileRef HighestMatching(std::span<const rules::TileRef> moves) {
  // The strict comparison keeps the earlier tile on equal rank. The result is null only for an
  // empty list, which GetTileForNextMove rules out before the callers dereference it.
  rules::TileRef best;
  for (const auto& tile : moves) {
    if (!best || Rank(*tile) > Rank(*best)) best = tile;
  }
  return best;
}

const char* EndName(rules::ETiles end) {
  static constexpr const char* kNames[] = {"Golden", "NotSet", "None", "One", "Two", "Three", "Four", "Five", "Six"};
  // Shifted by 2 because the two special ends have negative pip values, -2 and -1. A three gives
  // index 5, "Three".
  const int index = Pips(end) + 2;
  return index >= 0 && index < 9 ? kNames[index] : "Unknown";
}

std::string EndNames(const rules::TileRef& tile) {
  return tile ? fmt::format("{}-{}", EndName(tile->leftEnd), EndName(tile->rightEnd)) : "NULL";
}

}  // namespace

// A function-local static is built on first use, so a listener can subscribe at any point of
// start-up.
engine::Event<const std::string&>& AILogic::AIDebug() {
  static engine::Event<const std::string&> event;
  return event;
}

void AILogic::SetDebugListening(bool listening) { debugListening = listening; }
bool AILogic::DebugListening() { return debugListening || AIDebug().ListenerCount() > 0; }

// The log needs the flag, but the event is raised regardless. Callers ask DebugListening first to
// avoid building text for nobody.
void AILogic::SendDebug(const std::string& text) {
  if (debugListening) engine::log::Debug(kDebugChannel, "{}", text);
  AIDebug().Invoke(text);
}

rules::TileRef AILogic::GetTileForNextMove(rules::EMode mode, Hand hand, const rules::Table& table) {
  const auto moves = GetAvailableMoves(hand, table);
  // With nothing that fits there is no tile to lay, whatever the rules would pick.
  if (moves.empty()) return nullptr;
  // Every mode other than All Fives takes the shared list.
  return mode == rules::EMode::AllFives ? AllFivesMove(hand, moves, table) : DrawOrBlockMove(hand, moves, table);
}

rules::TileRef AILogic::DrawOrBlockMove(Hand hand, std::span<const rules::TileRef> moves, const rules::Table& table) {
  const auto chain = GetLongestAvailableChain(hand, table);
  // The longest chain may be a single tile that nothing follows. That is no reason to prefer it,
  // so the choice passes on to the doubles.
  if (chain.size() > 1 && Playable(moves, chain.front())) {
    engine::log::Debug("AI", "Rule 1 applied");
    Tell([&] { return "Rule 1: Play longest chain\nPlaying first in chain " + Ends(*chain.front()); });
    return chain.front();
  }
  if (auto doublet = GetHighestDoubletTile(hand); Playable(moves, doublet)) {
    Tell([&] { return "Rule 2: Play a double\nPlaying highest double " + Ends(*doublet); });
    return doublet;
  }
  if (auto frequent = GetFrequentTile(hand); Playable(moves, frequent)) {
    Tell([&] { return "Rule 3: Keeping diverse tiles\nPlaying " + Ends(*frequent); });
    return frequent;
  }
  auto highest = HighestMatching(moves);
  Tell([&] { return "Rule 4: Play highest matching tile " + Ends(*highest); });
  return highest;
}

rules::TileRef AILogic::AllFivesMove(Hand hand, std::span<const rules::TileRef> moves, const rules::Table& table) {
  const auto fiveFive = CheckIfDoubletInHand(hand, rules::ETiles::Five);
  // Opening move: 5-5 or another tile of rank 10, such as 6-4, scores 10 at once, and one of rank
  // 5, such as 4-1, scores 5. A hand with none of these goes on to the rules below.
  if (table.TilesOnTableCount() == 0) {
    if (fiveFive) return Decide(fiveFive, [] { return std::string(kOpening) + "10 (5-5)"; });
    if (auto ten = GetTileWithRank(hand, 10)) return Decide(ten, [] { return std::string(kOpening) + "10"; });
    if (auto five = GetTileWithRank(hand, 5)) return Decide(five, [] { return std::string(kOpening) + "5"; });
  }
  int score = 0;
  // The tile and the score are both tested, since GetScoringTile can leave a score behind while
  // returning null.
  if (auto scoring = GetScoringTile(hand, table, score); scoring && score != 0 && score % 5 == 0) {
    Tell([&] {
      return "Rule 1: High score placement or subsequent score \nPlaying " + Ends(*scoring) +
             " target score:" + std::to_string(score);
    });
    return scoring;
  }
  // 5-5 goes ahead of the other doubles, even when 6-6 would fit too.
  if (Playable(moves, fiveFive))
    return Decide(fiveFive, [] { return std::string("Rule 2: Play a double\nPlaying 5-5"); });
  if (auto doublet = GetHighestDoubletTile(hand); Playable(moves, doublet)) {
    Tell([&] { return "Rule 2: Play a double\nPlaying highest double " + Ends(*doublet); });
    return doublet;
  }
  // A longer look ahead than in rule 1: up to 15 tiles instead of two. The call resets `score`
  // first, so nothing is left over from that rule.
  const auto scoringChain = GetHighestScoringChain(hand, table, score);
  if (score != 0 && score % 5 == 0 && !scoringChain.empty() && Playable(moves, scoringChain.front())) {
    engine::log::Debug("AI", "Rule 3 applied");
    Tell([&] {
      return "Rule 3: Play high scoring tiles\nPlaying scoring tile or first in chain " + Ends(*scoringChain.front()) +
             " target score:" + std::to_string(score);
    });
    return scoringChain.front();
  }
  const auto chain = GetLongestAvailableChain(hand, table);
  if (chain.size() > 1 && Playable(moves, chain.front())) {
    engine::log::Debug("AI", "Rule 4 applied");
    Tell([&] { return "Rule 4: Play longest chain\nPlaying first in chain " + Ends(*chain.front()); });
    return chain.front();
  }
  auto highest = HighestMatching(moves);
  Tell([&] { return "Rule 5: Play highest matching tile " + Ends(*highest); });
  return highest;
}

// Finds the suit on the most tiles, then the tile of that suit with the highest other end. With
// 3-1, 3-5, 3-3 and 6-2 the suit is 3 and the result 3-5. Doubles are never returned, so the
// result is null if the suit is held only as a double, or if the hand is empty.
rules::TileRef AILogic::GetFrequentTile(Hand hand) {
  std::array<int, 7> counts{};
  for (const auto& tile : hand) {
    for (int suit = 0; suit < 7; ++suit) {
      // The two ends are joined by "or", so a double counts as one tile of its suit, not two.
      if (Pips(tile->leftEnd) == suit || Pips(tile->rightEnd) == suit) ++counts[static_cast<size_t>(suit)];
    }
  }
  // On a tie the lowest suit wins, as `max_element` returns the first maximum.
  const int suit = static_cast<int>(std::ranges::max_element(counts) - counts.begin());
  rules::TileRef best;
  // Starts below zero so that a tile whose other end is blank can still be chosen.
  int bestOther = -1;
  for (const auto& tile : hand) {
    const int left = Pips(tile->leftEnd), right = Pips(tile->rightEnd);
    if ((left != suit && right != suit) || (left == suit && right == suit)) continue;
    const int other = left == suit ? right : left;
    if (other > bestOther) {
      best = tile;
      bestOther = other;
    }
  }
  return best;
}

// Does not ask DebugListening, so the names are built on every call with a non-empty hand.
void AILogic::DebugCheckChains(rules::EMode, Hand hand, const rules::Table& table) {
  if (hand.empty()) return;
  engine::log::Debug("AI", "Tiles in hand");
  for (const auto& tile : hand) engine::log::Debug("AI", "{}", EndNames(tile));
  engine::log::Debug("AI", "Longest chain");
  for (const auto& tile : GetLongestAvailableChain(hand, table)) engine::log::Debug("AI", "{}", EndNames(tile));
  int score = 0;
  (void)GetScoringTile(hand, table, score);
  (void)GetHighestScoringChain(hand, table, score);
}

}  // namespace opponents
