// The match screen's HUD: everything the player sees around the board during a match. The match
// drives it through these operations only: the two player panels and their clocks, the mode, round,
// target and boneyard texts, the coins, the banners, the fader, the context messages, the flying
// points labels, the All Fives end scores and the direction picker. It owns no rules.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/player_panel.hpp"
#include "board/tile_picker.hpp"
#include "engine/core/event.hpp"
#include "engine/scene/routines.hpp"
#include "engine/task/cancellation.hpp"
#include "foundation/ui/ui_state.hpp"
#include "hud/context_messages.hpp"
#include "hud/hud_slots.hpp"
#include "hud/level_ui_layout.hpp"
#include "match/level_ui.hpp"
#include "rules/game_mode.hpp"
#include "rules/table_records.hpp"

namespace hud {

// What the HUD shows of the mode: its name, and its boneyard group when it has a boneyard.
struct HudMode {
  rules::EMode mode = rules::EMode::Draw;
  bool isBoneyardAvailable = true;
};

using board::TilePicker;

// Whether a label over a tile of this rotation sits high, clear of a tile standing across the end.
bool IsLiftedHigh(glm::vec3 rotation);

class LevelUIController : public engine::Component, public match::LevelUi {
 public:
  struct Services {
    engine::Random& random;
    std::function<int()> coins;
    std::function<bool()> scoreHintsEnabled;
    std::function<bool()> aiDebugEnabled;
    // Heard at Init while the AI debug switch is on; the move choice's own texts when unset.
    engine::Event<const std::string&>* aiDebug = nullptr;
    foundation::UISystem* uiSystem = nullptr;
    foundation::UIStateBase* exitMatchPopup = nullptr;
    std::function<void()> softHaptic;
    // Puts the chosen table theme on the table and the HUD at every match set-up.
    std::function<void()> changeTable;
  };

  LevelUIController(LevelHudLayout layout, Services services);

  void Init(match::GameplaySystem& system, int goal, int boneyard, engine::CancellationToken token) override;
  void Init(GameplayHooks& system, HudMode mode, int goal, int boneyard, engine::CancellationToken token);
  void Clear() override;
  void ClearOnRoundEnd() override;
  void HideUI() override;
  void OnStateChange(foundation::UIStateBase& state, bool isPopup);

  void InitPlayerPanel(int playerId, std::string_view name, const engine::SpriteFrame& avatar,
                       std::function<void()> onTimerCallback) override;
  void SetPlayerName(int playerId, std::string_view name) override;
  void SetPoints(int playerId, int amount, int maxAmount, bool withParticles) override;
  void StartPlayerTimer(int playerId) override;
  void StopPlayerTimer(int playerId) override;
  board::PlayerPanel* Panel(int playerId) const;

  void UpdateBoneyard(int boneyard) override;
  void UpdateRound(int round) override;
  void UpdateHardCurrencyCouter(bool anim) override;
  void DebugSetLevelSeed(std::string_view seed) override;

  void SetBoneyard(bool isPlayerTurn) override;
  void ShowLuckyDraw() override;
  void HideLuckyDraw() override;
  void ShowBoneyardPreview() override;
  void HideBoneyardPreview() override;
  void PlayTileParticles(glm::vec3 pos) override;
  void UpdateLuckyDrawHighCPMButton(bool allowHighCPM) override;

  void ShowDominoText() override;
  void ShowSpinnerText() override;
  void ShowGoldenText() override;
  void ShowBlackFader() override;
  void HideBlackFader();
  void ShowExitMatchPopup() override;
  void ShowMessage(std::string_view text, float displayTime, std::string_view param);
  void ShowDebugMessage(const std::string& msg);

  // The power-up bar.
  void UpdatePowerupsState(int tableTilesCount, int boneyardTilesCount, int tilesInPlayerHand,
                           bool isHintsActive) override;
  void PowerupUsed(EPowerup powerup) override;
  void AdditionalTutorialStep(EPowerup powerup, glm::vec3 handPos) override;
  bool IsChangeDominoStep2TutorialCompleted() const override;
  engine::Task<> ShowRemoveTileHandAnimation(glm::vec3 tilePos) override;
  void ShowDominoesPowerupEffect(glm::vec3 targetPos) override;
  void FadeRedrawPowerup() override;
  void ShowReDrawPowerup() override;
  void HideReDrawPowerup() override;
  void EnablePowerups() override;
  void DisablePowerups() override;
  void ResetPowerupsUI() override;
  void SetPowerupBar(PowerupBar& bar) { powerups_ = &bar; }

  // The rewarded offers.
  void PlayerTurnStart(bool start) override;
  void ClearDoubleCheckFlag() override { isDoubleCheckFlagClear_ = true; }
  void DisableBackToBoneyardButton() override;
  engine::Task<bool> StealPointsCheckState() override;
  engine::Task<bool> DestroyDominoCheckState() override;
  void GoldenTileClicked() override;
  void SetOffers(InRoundOffers& offers) { offers_ = &offers; }

  // Points labels, All Fives end scores and the direction picker.
  engine::Task<match::PointsLabel> CreateFlyingPointsLabel(int points, glm::vec3 pos, bool isBotPlayer,
                                                           int delay) override;
  engine::Task<> FlyPointsToPlayerPanel(int playerId, match::PointsLabel points) override;
  engine::Task<> FlyPoints(match::PointsLabel points, engine::Node* target);
  engine::Task<> AddPoints(match::PointsLabel go, int points) override;
  void HidePoints(match::PointsLabel points, float delay) override;
  void ShowAllFivePoints(std::vector<rules::AllFivesPoints> points) override;
  void HideAllFivePoints() override;
  engine::Task<engine::Node*> CreatePointsLabel(int points, glm::vec3 pos, rules::EDirection dir,
                                                glm::vec3 tileRotation, int delay, bool isGreen);
  void ShowPicker(std::vector<TilePicker> pickerData) override;
  void HidePicker() override;

  const LevelHudLayout& Layout() const { return layout_; }
  UI_ContextMessages& Messages() const { return layout_.messagesUI; }
  size_t PickerCount() const { return pickers_.size(); }
  size_t AllFivePointsCount() const { return allFivePoints_.size(); }

 private:
  void ShowText(engine::Node& group);
  void CountCoins();
  engine::Node& NewLabel(const engine::SpriteFrame& background, std::string name);
  void PickerClicked(TilePicker picker);

  LevelHudLayout layout_;
  Services services_;
  GameplayHooks* system_ = nullptr;
  std::unique_ptr<GameplayHooks> matchHooks_;
  PowerupBar defaultPowerups_;
  InRoundOffers defaultOffers_;
  PowerupBar* powerups_ = &defaultPowerups_;
  InRoundOffers* offers_ = &defaultOffers_;
  engine::CancellationToken cancellationToken_;
  bool isDoubleCheckFlagClear_ = true;
  std::vector<engine::Handle<engine::Node>> allFivePoints_;
  std::vector<engine::Handle<engine::Node>> pickers_;
  engine::Subscription stateChanges_;
  engine::Subscription aiDebugLines_;
  engine::RoutineHandle coinCount_;
  int displayedCoins_ = 0;
  int redrawsLeft_ = 0;
};

}  // namespace hud
