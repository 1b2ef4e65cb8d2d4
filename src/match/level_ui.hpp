// What a match asks of the screen around the board: the level HUD with its player panels, clocks,
// counters, banners, points labels and pickers; the context messages; the summary screens; the
// in-match tutorial. The HUD implements these; tests give fakes.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "board/tile_picker.hpp"
#include "engine/core/handle.hpp"
#include "engine/scene/node.hpp"
#include "engine/task/task.hpp"
#include "match/powerup.hpp"
#include "match/tutorial_steps.hpp"
#include "rules/table.hpp"

namespace engine {
struct SpriteFrame;
}

namespace match {

class GameplaySystem;

// A flying points label on the HUD; it may be gone by the time a flow uses it.
using PointsLabel = engine::Handle<engine::Node>;

class LevelUi {
 public:
  virtual ~LevelUi() = default;

  virtual void Init(GameplaySystem& system, int goal, int boneyard, engine::CancellationToken token) = 0;
  virtual void Clear() = 0;
  virtual void ClearOnRoundEnd() = 0;
  virtual void HideUI() = 0;

  virtual void InitPlayerPanel(int playerId, std::string_view name, const engine::SpriteFrame& avatar,
                               std::function<void()> onTimerCallback) = 0;
  virtual void SetPlayerName(int playerId, std::string_view name) = 0;
  virtual void SetPoints(int playerId, int amount, int maxAmount, bool withParticles) = 0;
  virtual void StartPlayerTimer(int playerId) = 0;
  virtual void StopPlayerTimer(int playerId) = 0;

  virtual void UpdateBoneyard(int boneyard) = 0;
  virtual void UpdateRound(int round) = 0;
  virtual void UpdateHardCurrencyCouter(bool anim) = 0;
  virtual void SetBoneyard(bool isPlayerTurn) = 0;
  virtual void HideBoneyardPreview() = 0;
  virtual void ShowBoneyardPreview() = 0;
  virtual void ShowLuckyDraw() = 0;
  virtual void HideLuckyDraw() = 0;
  virtual void UpdateLuckyDrawHighCPMButton(bool allowHighCPM) = 0;
  virtual void PlayTileParticles(glm::vec3 position) = 0;

  virtual void ShowPicker(std::vector<board::TilePicker> pickers) = 0;
  virtual void HidePicker() = 0;
  virtual void ShowAllFivePoints(std::vector<rules::AllFivesPoints> points) = 0;
  virtual void HideAllFivePoints() = 0;

  virtual engine::Task<PointsLabel> CreateFlyingPointsLabel(int points, glm::vec3 position, bool isBotPlayer,
                                                            int delay) = 0;
  virtual engine::Task<> FlyPointsToPlayerPanel(int playerId, PointsLabel label) = 0;
  virtual engine::Task<> AddPoints(PointsLabel label, int points) = 0;
  virtual void HidePoints(PointsLabel label, float delay) = 0;

  virtual void ShowDominoText() = 0;
  virtual void ShowSpinnerText() = 0;
  virtual void ShowGoldenText() = 0;
  virtual void ShowBlackFader() = 0;
  virtual void ShowExitMatchPopup() = 0;
  virtual void DebugSetLevelSeed(std::string_view seed) = 0;

  // The power-up bar and the in-round offers.
  virtual void EnablePowerups() = 0;
  virtual void DisablePowerups() = 0;
  virtual void ResetPowerupsUI() = 0;
  virtual void UpdatePowerupsState(int tableTilesCount, int boneyardTilesCount, int tilesInPlayerHand,
                                   bool isHintsActive) = 0;
  virtual void ShowReDrawPowerup() = 0;
  virtual void HideReDrawPowerup() = 0;
  virtual void PlayerTurnStart(bool start) = 0;
  virtual void ClearDoubleCheckFlag() = 0;
  virtual void DisableBackToBoneyardButton() = 0;
  virtual void GoldenTileClicked() = 0;
  virtual void PowerupUsed(EPowerup powerup) = 0;
  virtual void FadeRedrawPowerup() = 0;
  // With `None` the All Fives extra hint; with `ChangeDomino` the second change-domino step.
  virtual void AdditionalTutorialStep(EPowerup powerup, glm::vec3 handPos) = 0;
  virtual bool IsChangeDominoStep2TutorialCompleted() const = 0;
  // The pointing hand over a tile that the remove-domino power-up takes away.
  virtual engine::Task<> ShowRemoveTileHandAnimation(glm::vec3 tilePos) = 0;
  virtual void ShowDominoesPowerupEffect(glm::vec3 targetPos) = 0;
  virtual engine::Task<bool> StealPointsCheckState() = 0;
  virtual engine::Task<bool> DestroyDominoCheckState() = 0;
};

class ContextMessages {
 public:
  virtual ~ContextMessages() = default;
  virtual void ShowMessage(const std::string& key, const std::string& param) = 0;
};

}  // namespace match
