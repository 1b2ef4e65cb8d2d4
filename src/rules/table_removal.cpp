// The remove-domino power-up: marking the end tiles that may go, and taking one off again.
#include <algorithm>

#include "engine/core/log.hpp"
#include "rules/table.hpp"

namespace rules {

void Table::UseRemoveTilePowerup() {
  isWaitingForTileRemove_ = true;
  SetRemovableEnds(true);
}

void Table::CancelRemoveTilePowerup() {
  isWaitingForTileRemove_ = false;
  SetRemovableEnds(false);
}

void Table::RemoveTilePowerupUsed() {
  tileToRemove_ = nullptr;
  isWaitingForTileRemove_ = false;
  for (const auto& tile : tilesOnTable_) board_.SetRemovable(*tile, false);
}

void Table::SetRemovableEnds(bool removable) {
  for (EDirection dir : kArms) {
    if (Path(dir).empty()) continue;
    const TileValue& last = *Path(dir).back();
    if (!removable || IsRemovable(last)) board_.SetRemovable(last, removable);
  }
}

// The end tiles of the arms, except the spinner, which holds the arms together.
bool Table::IsRemovable(const TileValue& tile) const {
  if (spinner_.get() == &tile) return false;
  return std::ranges::any_of(kArms, [&](EDirection arm) { return LastIs(arm, tile); });
}

bool Table::RemoveTile(const TileRef& tile) {
  if (!tile || !IsRemovable(*tile)) {
    engine::log::Warning("Rules", "Only the last tile of an arm can be removed");
    return false;
  }
  if (paths_[Index(kE)].front() == tile) {
    RemoveSharedFirst();
  } else {
    EDirection dir = *std::ranges::find_if(kArms, [&](EDirection arm) { return LastIs(arm, *tile); });
    ends_[Index(dir)] = placed_.at(tile.get()).covered;
    paths_[Index(dir)].pop_back();
  }
  board_.SetRemovable(*tile, false);
  std::erase(tilesOnTable_, tile);
  placed_.erase(tile.get());
  return true;
}

// The next tile of the longer arm becomes the shared first tile, and the short arm's end is the
// value that tile was laid against. The last tile leaves an empty table.
void Table::RemoveSharedFirst() {
  auto& east = paths_[Index(kE)];
  auto& west = paths_[Index(kW)];
  if (east.size() == 1 && west.size() == 1) {
    east.clear();
    west.clear();
    ends_[Index(kE)] = ends_[Index(kW)] = ETiles::NotSet;
    return;
  }
  EDirection shortArm = east.size() == 1 ? kE : kW;
  auto& longPath = shortArm == kE ? west : east;
  longPath.erase(longPath.begin());
  paths_[Index(shortArm)] = {longPath.front()};
  ends_[Index(shortArm)] = placed_.at(longPath.front().get()).covered;
}

}  // namespace rules
