// Everything of a round that lies on the board: the 28 tile views, the table of play, the boneyard
// panel, the direction picker and the table's zoom and pan. It turns the match's values into tile
// views and back, always by the identity of the value, and reports touches on tiles upwards.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "board/seat.hpp"
#include "board/tile_picker.hpp"
#include "engine/scene/component.hpp"
#include "engine/task/task.hpp"
#include "rules/deck.hpp"
#include "rules/table.hpp"

namespace board {

class Tile;

class DominoesTilesController : public engine::Component {
 public:
  std::function<void(rules::TileRef, bool isDragging)> OnTileClicked;
  std::function<void(const std::vector<rules::AllFivesPoints>&)> OnShowPoints;
  std::function<void(const std::vector<TilePicker>&)> OnPickerShow;
  std::function<void()> OnHidePoints;
  std::function<void()> OnHidePicker;

  // Set-up and tiles.
  void Init(rules::Deck& deck, std::vector<Seat*> players, bool isAllFives, engine::CancellationToken token);
  rules::Table& Table();
  Tile* TileOf(const rules::TileValue& value) const;
  std::vector<rules::TileRef> DrawTilesFromDeck(rules::Deck& deck, int amount);
  std::vector<rules::TileRef> GetTiles(rules::Deck& deck, const std::vector<rules::TileRef>& values);

  // Moves of the human.
  bool CheckMove(const rules::TileRef& tileClicked);
  void AddToTable(const rules::TileRef& tileClicked, rules::EDirection direction);
  bool HandleTilePicker(const rules::TileRef& tile, bool showDefault);
  void KillPickerHandle();

  // The boneyard panel.
  engine::Task<> ShowBoneyard(bool isPlayerTurn, std::vector<rules::TileRef> tiles, engine::CancellationToken token);
  void HideBoneyard();
  void SortTileOnBoneyard(const rules::Deck& deck, bool instant);
  std::vector<rules::TileRef> GetTilesOnBoneyard(const rules::Deck& deck) const;
  bool CheckIfTileIsInBoneyard(const rules::TileRef& tile) const;
  // Stops the tile's running animations where they are.
  void StopTweens(const rules::TileRef& tile);
  // Ends the tile's running animations at their end values.
  void CompleteTweens(const rules::TileRef& tile);
  // The draw of a tile other than the one clicked: the two views change places first.
  void SwapPositions(const rules::TileRef& a, const rules::TileRef& b);
  void SetFaded(const rules::TileRef& tile, bool faded);
  void HideShadow(const rules::TileRef& tile);
  void DisableGlows(const rules::TileRef& tile);
  // The boneyard's tiles are children of the tiles' parent; a tile given back goes there again.
  void ReturnToTilesParent(const rules::TileRef& tile);
  glm::vec3 BoneyardCurrentPos() const;
  // A tween of the tile's world position with the default ease, after `delay` seconds.
  void MoveTo(const rules::TileRef& tile, glm::vec3 worldPosition, float seconds, float delay);
  glm::vec3 WorldPosition(const rules::TileRef& tile) const;
  glm::vec3 AllFivesPointPosition(const rules::TileRef& tile) const;

  // Animations on the table.
  engine::Task<> AnimateTileToTable(rules::TileRef tile, int playerId, engine::CancellationToken token);
  engine::Task<> AnimateSpinnerTile(rules::TileRef tile, engine::CancellationToken token);
  engine::Task<> AnimateLastTile(rules::TileRef tile, engine::CancellationToken token);
  engine::Task<> CenterAndZoomOutTable(engine::CancellationToken token, float duration);
  engine::Task<> RoundEndAnimation(engine::CancellationToken token);
  engine::Task<> CorrectSpinnerPosIfNeeded();
  bool CheckIfSpinnerIsAvailable() const;
  void ApplySpinner(const rules::TileRef& tile);

  // Clean-up between rounds.
  void Clear();
};

}  // namespace board
