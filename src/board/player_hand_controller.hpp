// One seat's hand on screen: lays the views of the seat's tiles out in a row across the screen,
// spaced and scaled so that any number fits, and flies tiles between the boneyard and the row. The
// seat owns the list; every call hands it in, and the views are found through the tiles controller.
#pragma once

#include "board/hand_view.hpp"
#include "board/tiles_controller.hpp"

namespace board {

class PlayerHandController : public engine::Component, public HandView {
 public:
  static constexpr float NATIVE_WIDTH = 1080;
  static constexpr int MAX_TILES_IN_HAND = 7;
  static constexpr float TILE_WIDTH = 110;

  // The component sits on the hand's node, whose local scale x scales the row; `holder` is the
  // parent of the tiles in the row.
  PlayerHandController(int playerId, engine::Node& holder, DominoesTilesController& tiles,
                       const engine::Camera& mainCamera)
      : playerId_(playerId), holder_(holder), tiles_(tiles), mainCamera_(mainCamera) {}

  int PlayerId() const { return playerId_; }
  engine::Node& Holder() const { return holder_; }
  // The tile scale of a row of `count` tiles, and the screen x in pixels of slot `index` in it.
  static float RowScale(size_t count);
  static float SlotScreenX(size_t index, size_t count, float screenWidth);

  void SortTilesInHand(const std::vector<rules::TileRef>& tiles, float delay, bool instant) override;
  engine::Task<> FlyAndSortTilesInHand(std::vector<rules::TileRef> tiles, std::vector<rules::TileRef> flying,
                                       float totalTime, bool isBotPlayer, engine::CancellationToken token, float delay,
                                       bool enableInput) override;
  void SetDimmed(const rules::TileValue& tile, bool dimmed) override;
  void ShowHint(const rules::TileValue& tile) override;
  void DropTiles(const std::vector<rules::TileRef>& tiles) override;
  void SwapTilePlaces(const rules::TileValue& first, const rules::TileValue& second) override;
  engine::Task<> FlyTileToBoneyard(rules::TileRef tile, glm::vec3 targetPos, engine::CancellationToken token,
                                   float time, float delay) override;
  void ClearHand(const std::vector<rules::TileRef>& tiles) override;
  void Shake(const rules::TileValue& tile, float delay) override;

  engine::Task<> ReturnTileToBoneyard(rules::TileRef tile, glm::vec3 targetPos, engine::CancellationToken token,
                                      float time, float delay) override;
  engine::Task<> RevealTile(rules::TileRef tile, engine::CancellationToken token, float time, float delay) override;
  void SetDraggable(const std::vector<rules::TileRef>& tiles, bool isDraggable) override;

 private:
  engine::Task<> FlyTileToHolder(size_t index, size_t count, engine::Handle<Tile> tile, float time, float delay,
                                 bool showTile, engine::CancellationToken token, bool enableInput);
  float SlotWorldX(size_t index, size_t count) const;

  int playerId_;
  engine::Node& holder_;
  DominoesTilesController& tiles_;
  const engine::Camera& mainCamera_;
};

}  // namespace board
