/*
 * Turns a power-up number into its name through a table ordered like the enum.
 */
#include "match/powerup.hpp"

#include <array>

namespace match {

std::string_view PowerupName(EPowerup powerup) {
  static constexpr std::array<std::string_view, 14> kNames{
      "None",         "LuckyDraw",  "ChangeDomino",  "RedrawDominoes", "RemoveDomino",
      "Hints",        "ExtraTime",  "ShowDominoes",  "BonusScore",     "StealPoints",
      "GiveDominoes", "GoldenTile", "DestroyDomino", "BackToBoneyard"};
  // A negative number becomes a huge size_t, so it too fails the check and yields "None".
  const auto index = static_cast<size_t>(powerup);
  return index < kNames.size() ? kNames[index] : kNames[0];
}

}  // namespace match
