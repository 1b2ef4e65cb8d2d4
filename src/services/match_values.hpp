// The current match as the analytics describe it: its deal, mode and target, the opponent's level,
// the counts of passes and draws, who opened the round and when the round and the match began. The
// match hub fills it in; the analytics read it whenever they build an event.
#pragma once

#include <string>

#include "rules/game_mode.hpp"

namespace services {

struct MatchValues {
  std::string seed;
  int round = 0;
  rules::EMode mode = rules::EMode::Draw;
  int winningScore = 0;
  int aiLevel = 0;
  bool isOnline = false;
  int playerBlocked = 0;
  int opponentBlocked = 0;
  int playerBoneyardDraws = 0;
  int opponentBoneyardDraws = 0;
  bool isPlayerStartingRound = false;
  // UTC seconds since 1970.
  double roundStart = 0;
  double matchStart = 0;
};

class MatchAnalyticsValues {
 public:
  virtual ~MatchAnalyticsValues() = default;
  virtual MatchValues AnalyticsValues() const = 0;
};

}  // namespace services
