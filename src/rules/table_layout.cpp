// The table's side of the layout: storing each tile's place, making room when a new tile would come
// too close to another arm, and the highlights of the ends while a tile is dragged.
#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/core/log.hpp"
#include "rules/table.hpp"

namespace rules {

void Table::SetTilePosition(const TileRef& tile, const TileValue* lastTileInPath, EDirection moveDirection) {
  TilePositionOnTable position = helper_.NextTilePosition(*tile, lastTileInPath, moveDirection);
  if (isAllFives_ || dynamicBoardEnabled_) {
    bool clear = false, relaid = false;
    for (int attempt = 0; attempt < kCollisionTries; ++attempt) {
      std::optional<CollisionData> hit = CheckForCollision(position, lastTileInPath);
      // Arms laid out again are not where the new tile was measured, so they are measured too.
      if (!hit && relaid) hit = CheckLaidTilesForCollision();
      if (!hit) {
        clear = true;
        break;
      }
      relaid = true;
      RedrawPath(hit->path, hit->moveDirection, attempt);
      // Moving the east or west arm can move the spinner, and the north and south arms follow it.
      if (spinner_ && (hit->moveDirection == kW || (hit->moveDirection == kE && InPath(kE, *spinner_)))) {
        CorrectSpinnerPosIfNeeded();
        RedrawPath(Path(kS), kS, 0);
        RedrawPath(Path(kN), kN, 0);
      }
      position = helper_.NextTilePosition(*tile, lastTileInPath, moveDirection);
    }
    if (!clear && (CheckForCollision(position, lastTileInPath) || CheckLaidTilesForCollision())) {
      ++unresolvedCollisions_;
    }
  }
  StoreTilePosition(tile, position);
}

// A tile on the table is never placed again, so an entry already here belongs to a removed tile
// coming back; it takes its new place rather than keeping the old one.
void Table::StoreTilePosition(const TileRef& tile, const TilePositionOnTable& position) {
  if (auto at = tilePosIndex_.find(tile.get()); at != tilePosIndex_.end()) {
    tilesPos_.erase(tilesPos_.begin() + static_cast<std::ptrdiff_t>(at->second));
    tilePosIndex_.clear();
    for (size_t i = 0; i < tilesPos_.size(); ++i) tilePosIndex_[tilesPos_[i].first.get()] = i;
  }
  tilePosIndex_[tile.get()] = tilesPos_.size();
  tilesPos_.emplace_back(tile, position);
}

const TilePositionOnTable* Table::FindTilePosition(const TileValue& tile) const {
  auto at = tilePosIndex_.find(&tile);
  return at == tilePosIndex_.end() ? nullptr : &tilesPos_[at->second].second;
}

const TilePositionOnTable& Table::GetTilePosition(const TileValue& tile) const {
  const TilePositionOnTable* position = FindTilePosition(tile);
  if (!position) engine::log::Fatal("Rules", "The position of a tile that was never placed was asked for");
  return *position;
}

bool Table::InPath(EDirection dir, const TileValue& tile) const {
  return std::ranges::any_of(Path(dir), [&](const TileRef& own) { return own.get() == &tile; });
}

std::optional<Table::CollisionData> Table::CheckForCollision(const TilePositionOnTable& tilePos,
                                                             const TileValue* lastTileInPath) const {
  if (tilesPos_.size() < 4) return std::nullopt;
  glm::vec2 at{tilePos.Position};
  for (const auto& [tile, entry] : tilesPos_) {
    if (tile.get() == lastTileInPath || glm::distance(glm::vec2{entry.Position}, at) >= kCollisionDistance) continue;
    for (EDirection arm : {kE, kW, kS, kN}) {
      if (InPath(arm, *tile)) return CollisionData{Path(arm), arm};
    }
  }
  return std::nullopt;
}

bool Table::Neighbours(const TileValue& a, const TileValue& b) const {
  for (EDirection arm : kArms) {
    const auto& path = Path(arm);
    for (size_t i = 1; i < path.size(); ++i) {
      if ((path[i - 1].get() == &a && path[i].get() == &b) || (path[i - 1].get() == &b && path[i].get() == &a)) {
        return true;
      }
    }
  }
  return false;
}

// Two tiles on the table too close together that are not laid against each other; the arm of the
// later one is laid out again.
// The distance is measured first: it is the cheapest of the tests and rules out nearly every pair.
std::optional<Table::CollisionData> Table::CheckLaidTilesForCollision() const {
  for (size_t later = 1; later < tilesPos_.size(); ++later) {
    const auto& [tile, entry] = tilesPos_[later];
    const glm::vec2 at{entry.Position};
    bool laterOnTable = false, laterChecked = false;
    for (size_t earlier = 0; earlier < later; ++earlier) {
      const auto& [other, otherEntry] = tilesPos_[earlier];
      if (glm::distance(at, glm::vec2{otherEntry.Position}) >= kCollisionDistance) continue;
      if (!laterChecked) {
        laterOnTable = OnTable(*tile);
        laterChecked = true;
      }
      if (!laterOnTable) break;
      if (!OnTable(*other) || Neighbours(*tile, *other)) continue;
      for (EDirection arm : {kE, kW, kS, kN}) {
        if (InPath(arm, *tile)) return CollisionData{Path(arm), arm};
      }
    }
  }
  return std::nullopt;
}

void Table::RedrawPath(const std::vector<TileRef>& path, EDirection moveDirection, int tryIndex) {
  helper_.DynamicAdjust(moveDirection, tryIndex);
  for (size_t i = 1; i < path.size(); ++i) {
    TilePositionOnTable position = helper_.NextTilePosition(*path[i], path[i - 1].get(), moveDirection);
    tilesPos_[tilePosIndex_.at(path[i].get())].second = position;
    board_.TileRelaid(*path[i], position, tryIndex);
  }
  helper_.SetTurnsDefault();
}

bool Table::CorrectSpinnerPosIfNeeded() {
  if (!spinner_) return false;
  EDirection armDirection = InPath(kE, *spinner_) ? kE : kW;
  const auto& arm = Path(armDirection);
  for (size_t i = 1; i < arm.size(); ++i) {
    EDir previous = GetTilePosition(*arm[i - 1]).MoveDir;
    if (previous != EDir::None && arm[i] == spinner_ && GetTilePosition(*arm[i]).MoveDir != previous) {
      RedrawPath(arm, armDirection, 0);
      return true;
    }
  }
  return false;
}

std::vector<TileRef> Table::GlowMatchingTilesEnd(const TileValue& selected) const {
  std::vector<TileRef> green;
  for (EDirection dir : kArms) {
    if (Path(dir).empty() || !selected.IsSuit(End(dir))) continue;
    if (std::ranges::find(green, Path(dir).back()) == green.end()) green.push_back(Path(dir).back());
  }
  return green;
}

std::vector<Table::EndGlow> Table::ClosestMatchGlows(const TileValue& selected, EDirection closest) const {
  std::vector<EndGlow> glows;
  auto set = [&](const TileRef& tile, bool green) {
    auto at = std::ranges::find(glows, tile, &EndGlow::tile);
    if (at == glows.end()) {
      glows.push_back({tile, green});
    } else {
      at->green = green;
    }
  };
  bool spinnerAlone = !Path(kN).empty() && !Path(kS).empty() && Path(kN).back() == Path(kS).back();
  for (EDirection dir : kArms) {
    if (Path(dir).empty() || !selected.IsSuit(End(dir))) continue;
    bool vertical = dir == kN || dir == kS;
    if (closest == dir) {
      set(Path(dir).back(), true);
    } else if (!vertical || !spinnerAlone) {
      set(Path(dir).back(), false);
    }
  }
  return glows;
}

}  // namespace rules
