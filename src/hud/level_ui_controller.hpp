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
#include "rules/table_records.hpp"

namespace hud {

enum class EMode { Draw, Block, AllFives };
std::string_view ModeName(EMode mode);

struct DominoesMode {
  EMode mode = EMode::Draw;
  bool isBoneyardAvailable = true;
};

using board::TilePicker;

// Whether a label over a tile of this rotation sits high, clear of a tile standing across the end.
bool IsLiftedHigh(glm::vec3 rotation);

class LevelUIController : public engine::Component {
 public:
  struct Services {
    engine::Random& random;
    std::function<int()> coins;
    std::function<bool()> scoreHintsEnabled;
    std::function<bool()> aiDebugEnabled;
    // Heard at Init while the AI debug switch is on.
    engine::Event<const std::string&>* aiDebug = nullptr;
    foundation::UISystem* uiSystem = nullptr;
    foundation::UIStateBase* exitMatchPopup = nullptr;
    std::function<void()> softHaptic;
  };

  LevelUIController(LevelHudLayout layout, Services services);

  void Init(GameplayHooks& system, DominoesMode mode, int goal, int boneyard, engine::CancellationToken token);
  void Clear();
  void ClearOnRoundEnd();
  void HideUI();
  void OnStateChange(foundation::UIStateBase& state, bool isPopup);

  void InitPlayerPanel(int playerId, std::string_view name, const engine::SpriteFrame& avatar,
                       std::function<void()> onTimerCallback);
  void SetPlayerName(int playerId, std::string_view name);
  void SetPoints(int playerId, int amount, int maxAmount, bool withParticles);
  void StartPlayerTimer(int playerId);
  void StopPlayerTimer(int playerId);
  board::PlayerPanel* Panel(int playerId) const;

  void UpdateBoneyard(int boneyard);
  void UpdateRound(int round);
  void UpdateHardCurrencyCouter(bool anim);
  void DebugSetLevelSeed(std::string_view seed);

  void SetBoneyard(bool isPlayerTurn);
  void ShowLuckyDraw();
  void HideLuckyDraw();
  void ShowBoneyardPreview();
  void HideBoneyardPreview();
  void PlayTileParticles(glm::vec3 pos);
  void UpdateLuckyDrawHighCPMButton(bool allowHighCPM);

  void ShowDominoText();
  void ShowSpinnerText();
  void ShowGoldenText();
  void ShowBlackFader();
  void HideBlackFader();
  void ShowExitMatchPopup();
  void ShowMessage(std::string_view text, float displayTime, std::string_view param);
  void ShowDebugMessage(const std::string& msg);

  // The power-up bar.
  void UpdatePowerupsState(int tableTilesCount, int boneyardTilesCount, int tilesInPlayerHand, bool isHintsActive);
  void PowerupUsed(EPowerup powerup);
  void AdditionalTutorialStep(EPowerup powerup, glm::vec3 handPos);
  void FadeRedrawPowerup();
  void ShowReDrawPowerup();
  void HideReDrawPowerup();
  void EnablePowerups();
  void DisablePowerups();
  void ResetPowerupsUI();
  void SetPowerupBar(PowerupBar& bar) { powerups_ = &bar; }

  // The rewarded offers.
  void PlayerTurnStart(bool start);
  void ClearDoubleCheckFlag() { isDoubleCheckFlagClear_ = true; }
  void DisableBackToBoneyardButton();
  engine::Task<bool> StealPointsCheckState();
  engine::Task<bool> DestroyDominoCheckState();
  void GoldenTileClicked();
  void SetOffers(InRoundOffers& offers) { offers_ = &offers; }

  // Points labels, All Fives end scores and the direction picker.
  engine::Task<engine::Node*> CreateFlyingPointsLabel(int points, glm::vec3 pos, bool isBotPlayer, int delay);
  engine::Task<> FlyPointsToPlayerPanel(int playerId, engine::Node* points);
  engine::Task<> FlyPoints(engine::Node* points, engine::Node* target);
  engine::Task<> AddPoints(engine::Node* go, int points);
  void HidePoints(engine::Node* points, float delay);
  void ShowAllFivePoints(std::vector<rules::AllFivesPoints> points);
  void HideAllFivePoints();
  engine::Task<engine::Node*> CreatePointsLabel(int points, glm::vec3 pos, rules::EDirection dir,
                                                glm::vec3 tileRotation, int delay, bool isGreen);
  void ShowPicker(std::vector<TilePicker> pickerData);
  void HidePicker();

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
