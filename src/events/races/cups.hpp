// The race cups: a picture for every race number and place. The 57 cup names ("cup_{race}_{place}")
// share a few drawn shapes, taken in turn, each in the finish of its place: gold, silver, bronze and
// steel for every place from the fourth.
#pragma once

#include <string_view>

#include "engine/render/texture_store.hpp"
#include "events/races/race_track.hpp"

namespace events {

class CupsHandler {
 public:
  static constexpr int TotalTrophies = kTotalTrophies;

  // The picture of a cup name; none for a name that is not a cup's.
  static const engine::SpriteFrame* Find(std::string_view name);
  // The cup of a race (any number, taken over the 57) and a place from 1.
  static const engine::SpriteFrame* GetCupSprite(int id, int rank) { return Find(CupName(id, rank)); }
  // A place's medal under the cups, for the places from the fourth: its number is drawn over it.
  static const engine::SpriteFrame& Medal();
};

}  // namespace events
