// Everything of a round that lies on the board: the 28 tile views, the table of play, the boneyard
// panel, the direction picker and the table's zoom and pan. It turns the match's values into tile
// views and back, always by the identity of the value, and reports touches on tiles upwards.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "board/board_scene.hpp"
#include "board/seat.hpp"
#include "board/tile.hpp"
#include "board/tile_picker.hpp"
#include "board/tile_template.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/routines.hpp"
#include "engine/task/task.hpp"
#include "engine/tween/ease.hpp"
#include "rules/deck.hpp"
#include "rules/table.hpp"

namespace foundation {
class AudioController;
class HapticController;
}  // namespace foundation

namespace board {

class ThemesHandler;

// What the controller is made with. The sound and haptic triggers may be missing (tests, headless runs).
struct TilesControllerSetup {
  BoardScene scene;
  TileKit kit;
  const engine::Camera& mainCamera;
  ThemesHandler& themesHandler;
  const foundation::BoolVariable& dynamicBoardEnabled;
  foundation::AudioController* audioController = nullptr;
  foundation::HapticController* hapticController = nullptr;
};

class DominoesTilesController : public engine::Component, private rules::TableBoard {
 public:
  static inline const glm::vec3 defaultZoomFactor{1.5f, 1.5f, 1};
  // New tiles wait this far to the right of the boneyard root, in world units.
  static inline const glm::vec3 kSpawnOffset{2.75f, 0, 0};

  explicit DominoesTilesController(TilesControllerSetup setup);
  ~DominoesTilesController() override;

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
  // A face-down view for a value outside the round's 28 (the offers' tiles); its caller owns it and
  // takes it away with DestroyTile.
  Tile& CreateTile(rules::TileRef value, engine::CancellationToken token);
  Tile& CreateGoldenTile(engine::CancellationToken token);
  // Takes a tile off the board for good and fits the table again.
  void DestroyTile(const rules::TileRef& tile, engine::CancellationToken token);
  // Every view of the round, boneyard, hands and table.
  std::vector<Tile*> DebugGetTiles() const;
  const BoardScene& Scene() const { return scene_; }

  // Moves of the human.
  bool CheckMove(const rules::TileRef& tileClicked);
  void AddToTable(const rules::TileRef& tileClicked, rules::EDirection direction);
  bool HandleTilePicker(const rules::TileRef& tile, bool showDefault);
  void KillPickerHandle();
  bool PickerRunning() const { return pickerHandle_.Active(); }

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

 protected:
  void Awake() override;

 private:
  // The table's view of the screen.
  glm::vec2 ScreenPosition(const rules::TileValue& tile) const override;
  glm::vec3 AllFivesPointPosition(const rules::TileValue& tile, rules::EDirection dir) const override;
  glm::vec3 Rotation(const rules::TileValue& tile) const override;
  void TilePlaced(const rules::TilePlacement& placement) override;
  void TileRelaid(const rules::TileValue& tile, const rules::TilePositionOnTable& position, int tryIndex) override;
  void DisableGlows() override;
  void SetRemovable(const rules::TileValue& tile, bool removable) override;

  Tile& PlaceNew(Tile& tile);
  Seat* Human() const;
  Seat* SeatOf(int playerId) const;
  void TileClicked(Tile& tile, bool isDragging);
  void OnTileDrag(Tile& tile);
  void OnTileDrop(Tile& tile);
  void StartClosestMatch(Tile& tile);
  void ShowTilePicker(std::shared_ptr<struct PickerRun> run);
  void SelectionHaptic() const;
  // Box of the table tiles' world bounds and the world origin, in x and y.
  std::pair<glm::vec2, glm::vec2> TableBox() const;
  glm::vec3 TargetScale() const;
  void SetTableTarget(Tile& tile, float seconds, engine::Ease positionEase, float rotationSeconds);
  engine::Task<bool> LiftToCentre(engine::Handle<Tile> view, engine::CancellationToken token);
  void ShakeOthers(const Tile& placed, int fromMs);
  void ShowIcons();
  static void StopAll(Tile& tile, bool complete);
  // Puts the tile's meshes and pictures in the orders of the table (offset 0) or of the tiles off it.
  static Tile& SetDrawOrders(Tile& tile, int offset);
  rules::TableBoard* AsBoard() { return this; }

  BoardScene scene_;
  TileKit kit_;
  const engine::Camera& mainCamera_;
  ThemesHandler& themesHandler_;
  const foundation::BoolVariable& dynamicBoardEnabled_;
  foundation::AudioController* audioController_;
  foundation::HapticController* hapticController_;
  std::unique_ptr<rules::Table> table_;
  std::vector<engine::Handle<Tile>> availableTiles_;
  // Views made outside the 28 of the round, found by TileOf as well.
  std::vector<engine::Handle<Tile>> extraTiles_;
  std::vector<Seat*> players_;
  glm::vec3 boneyardDefaultPos_{0};
  glm::vec3 tableMoveParentDefaultPos_{0};
  engine::CancellationToken token_;
  engine::RoutineHandle pickerHandle_;
  engine::RoutineHandle closestMatchHandle_;
};

}  // namespace board
