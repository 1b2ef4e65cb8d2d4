// The power-ups and in-round offers by their fixed numbers. The names, not the numbers, are what the
// analytics, the log, the rewarded placements and the resource sources show.
#pragma once

#include <string_view>

namespace match {

enum class EPowerup {
  None = 0,
  LuckyDraw = 1,
  ChangeDomino = 2,
  RedrawDominoes = 3,
  RemoveDomino = 4,
  Hints = 5,
  ExtraTime = 6,
  ShowDominoes = 7,
  BonusScore = 8,
  StealPoints = 9,
  GiveDominoes = 10,
  GoldenTile = 11,
  DestroyDomino = 12,
  BackToBoneyard = 13,
};

// "LuckyDraw", "ChangeDomino", ...; "None" for a number outside the list.
std::string_view PowerupName(EPowerup powerup);

}  // namespace match
