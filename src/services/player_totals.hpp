// The player's running totals as the analytics read them: games and rounds, and the level. The
// profile keeps them; the analytics only read them when an event is built.
#pragma once

namespace services {

class PlayerTotals {
 public:
  virtual ~PlayerTotals() = default;
  virtual int GamesPlayed() const = 0;
  virtual int GamesWon() const = 0;
  virtual int RoundsWon() const = 0;
  virtual int RoundsStarted() const = 0;
  virtual int GlobalRoundsPlayed() const = 0;
  virtual int Level() const = 0;
};

}  // namespace services
