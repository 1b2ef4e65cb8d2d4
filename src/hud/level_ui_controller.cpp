/*
 * Carries out what the match asks of its HUD by writing texts, switching nodes on and off and
 * starting tweens on the nodes held in layout_. Calls come in from the match; the way back goes
 * through system_, which Init points either at a MatchHooks wrapped round the running match or at
 * hooks the caller supplies. Power-ups and offers are passed on through powerups_ and offers_,
 * which start at the do-nothing defaults. Init has to run before a match uses the screen, and
 * Clear drops the subscriptions Init made.
 */
#include "hud/level_ui_controller.hpp"

#include <string>

#include "board/tile.hpp"
#include "board/tiles_controller.hpp"
#include "engine/tween/node_tweens.hpp"
#include "match/gameplay_system.hpp"
#include "match/mode.hpp"
#include "match/states/player_turn_state.hpp"
#include "opponents/ai_logic.hpp"

namespace hud {
namespace {
constexpr float kBannerFade = 0.3f;
constexpr float kBannerHold = 1;
constexpr double kCoinStep = 0.05;
constexpr float kFaderFade = 0.15f;
// The group is 150 wide with its pivot in the centre, so x = 100 spreads it from 25 to 175 and x =
// -200 from -275 to -125, past the left edge it is anchored to. The shown value must equal the
// constant of the same name in the layout code, or the counter would come back to a different
// place from where it started.
constexpr float kBoneyardShown = 100;
constexpr float kBoneyardHidden = -200;
// The debug console shows a line long enough to read it.
constexpr float kConsoleHold = 3;

// The HUD's calls back into the running match.
class MatchHooks : public GameplayHooks {
 public:
  // Keeps a reference, so the match system must outlive this object.
  explicit MatchHooks(match::GameplaySystem& system) : system_(system) {}
  bool IsPlayerTurnState() const override { return system_.Is<match::PlayerTurnState>(); }
  void OnPickerUsed(const rules::TileRef& tile, rules::EDirection direction) override {
    system_.OnPickerUsed(tile, direction);
  }
  void DropTileDuringStateChange() override { system_.DropTileDuringStateChange(); }
  void ShowPickerGlow(const rules::TileRef& tableTile, bool left, bool right) override {
    // The tile reference itself must not be empty, as it is dereferenced here; a tile for which
    // TileOf finds nothing is skipped.
    if (auto* tile = system_.TilesController().TileOf(*tableTile)) tile->ShowPickerGlow(left, right);
  }

 private:
  match::GameplaySystem& system_;
};
}  // namespace

LevelUIController::LevelUIController(LevelHudLayout layout, Services services)
    : layout_(std::move(layout)), services_(std::move(services)) {}

// Reduces the match system to hooks, a mode and a boneyard switch, then runs the other overload.
// The hooks are stored in matchHooks_ first because that overload keeps a bare pointer to them;
// they live until the next match replaces them or the HUD goes.
void LevelUIController::Init(match::GameplaySystem& system, int goal, int boneyard, engine::CancellationToken token) {
  matchHooks_ = std::make_unique<MatchHooks>(system);
  const auto& mode = system.Mode();
  Init(*matchHooks_, {.mode = mode.Mode(), .isBoneyardAvailable = mode.IsBoneyardAvailable()}, goal, boneyard, token);
}

// Sets the whole screen to the start of a match: round 1, the coins without counting, power-ups
// and offers switched off. The hooks are not owned here, so a caller using this overload directly
// must keep them alive while the HUD can still call them.
void LevelUIController::Init(GameplayHooks& system, HudMode mode, int goal, int boneyard,
                             engine::CancellationToken token) {
  system_ = &system;
  cancellationToken_ = token;
  layout_.messagesUI.Init(token);
  if (services_.changeTable) services_.changeTable();
  layout_.boneyardGroup.SetActive(mode.isBoneyardAvailable);
  UpdateBoneyard(boneyard);
  UpdateRound(1);
  layout_.goalText.SetPlainText(std::to_string(goal));
  // The screen shows the mode's name in the player's language.
  static constexpr std::string_view kModeKeys[] = {"mode_draw", "mode_block", "mode_all_fives"};
  // The enum's number is the index, so the keys must stand in the order of rules::EMode, and a new
  // mode needs a key of its own here.
  const auto key = kModeKeys[static_cast<int>(mode.mode)];
  if (layout_.kit.localizer) {
    layout_.kit.localizer->Localize(key, layout_.modeText);
  } else {
    layout_.modeText.SetPlainText(rules::Name(mode.mode));
  }
  UpdateHardCurrencyCouter(false);
  powerups_->DisablePowerups();
  powerups_->DisableRedrawPowerup();
  offers_->DisableExtraOpponentDominoes(false);
  offers_->DisableSendBackToBoneyard(false);
  offers_->DisableGoldenTile();
  // A second match in the same screen subscribes once, not once more.
  stateChanges_.Reset();
  // Dropped even when the switch is now off; otherwise a subscription from an earlier match would
  // go on showing lines.
  aiDebugLines_.Reset();
  if (services_.uiSystem) {
    stateChanges_ = services_.uiSystem->onStateChanged.Subscribe(
        [this](foundation::UIStateBase& state, bool isPopup) { OnStateChange(state, isPopup); });
  }
  // The switch is read at this point alone, so a change during a match takes effect at the next
  // Init.
  if (services_.aiDebugEnabled && services_.aiDebugEnabled()) {
    auto& lines = services_.aiDebug ? *services_.aiDebug : opponents::AILogic::AIDebug();
    aiDebugLines_ = lines.Subscribe([this](const std::string& line) { ShowDebugMessage(line); });
  }
}

// Both subscriptions hold lambdas that capture this, so they are let go here together with the
// score labels.
void LevelUIController::Clear() {
  HideAllFivePoints();
  aiDebugLines_.Reset();
  stateChanges_.Reset();
}

void LevelUIController::ClearOnRoundEnd() { powerups_->DisableController(); }

// BuildLevelHud leaves this list empty, so with its layout the home and rules buttons stay
// visible.
void LevelUIController::HideUI() {
  for (auto* button : layout_.uiButtons) button->SetActive(false);
}

// A change of screen state rewrites the coins at once, which also stops a count in progress, and
// makes the match drop a tile being held over the change. Before Init there is no match to tell,
// hence the null check.
void LevelUIController::OnStateChange(foundation::UIStateBase&, bool) {
  UpdateHardCurrencyCouter(false);
  if (system_) system_->DropTileDuringStateChange();
}

// Returns null for an id no panel has; the callers here then do nothing. BuildLevelHud gives out
// ids 1 and 2.
board::PlayerPanel* LevelUIController::Panel(int playerId) const {
  for (auto* panel : layout_.playerPanels) {
    if (panel->Id() == playerId) return panel;
  }
  return nullptr;
}

void LevelUIController::InitPlayerPanel(int playerId, std::string_view name, const engine::SpriteFrame& avatar,
                                        std::function<void()> onTimerCallback) {
  if (auto* panel = Panel(playerId)) panel->SetPlayerPanel(name, avatar, std::move(onTimerCallback));
}

void LevelUIController::SetPlayerName(int playerId, std::string_view name) {
  if (auto* panel = Panel(playerId)) panel->SetPlayerName(name);
}

void LevelUIController::SetPoints(int playerId, int amount, int maxAmount, bool withParticles) {
  auto* panel = Panel(playerId);
  if (!panel) return;
  panel->SetPoints(std::to_string(amount));
  panel->SetProgressBar(amount, maxAmount);
  if (withParticles) panel->PlayParticles();
}

void LevelUIController::StartPlayerTimer(int playerId) {
  if (auto* panel = Panel(playerId)) panel->StartTimer();
}

void LevelUIController::StopPlayerTimer(int playerId) {
  if (auto* panel = Panel(playerId)) panel->StopTimer();
}

void LevelUIController::UpdateBoneyard(int boneyard) { layout_.boneyardText.SetPlainText(std::to_string(boneyard)); }

void LevelUIController::UpdateRound(int round) {
  if (layout_.kit.localizer) {
    layout_.kit.localizer->Localize("hud_round", layout_.roundText, foundation::TextArgument(std::to_string(round)));
  } else {
    layout_.roundText.SetPlainText(std::to_string(round));
  }
}

// The running count is cancelled first in both cases, so two routines cannot step displayedCoins_
// together. With anim the count starts from the number now on screen and not from zero.
void LevelUIController::UpdateHardCurrencyCouter(bool anim) {
  coinCount_.Cancel();
  if (!anim) {
    displayedCoins_ = services_.coins ? services_.coins() : 0;
    layout_.hardCurrencyCounter.SetPlainText(std::to_string(displayedCoins_));
    return;
  }
  coinCount_ = engine::Routines::Current().Every(*this, kCoinStep, [this] { CountCoins(); });
}

// One tick of the count, with a step that shrinks as the gap closes. From 0 to 250 it goes 100,
// 200, then by tens to 240, because a gap of exactly 10 no longer counts as more than 10, then by
// ones to 250. The next tick finds no gap and finishes. A balance below the displayed number is
// not counted down but written at once. The balance is read afresh on each tick, so coins that
// arrive midway are included.
void LevelUIController::CountCoins() {
  const int coins = services_.coins ? services_.coins() : 0;
  const int diff = coins - displayedCoins_;
  if (diff > 0) {
    displayedCoins_ += diff > 100 ? 100 : diff > 10 ? 10 : 1;
    layout_.hardCurrencyCounter.SetPlainText(std::to_string(displayedCoins_));
    return;
  }
  coinCount_.Cancel();
  displayedCoins_ = coins;
  layout_.hardCurrencyCounter.SetPlainText(std::to_string(coins));
  // Two yoyo loops go up to 1.1 and back, so the label ends at the scale it began with.
  engine::tween::ScaleLocal(layout_.hardCurrencyCounter.GetNode(), 1.1f, 0.25f).Loops(2, engine::LoopType::Yoyo);
}

void LevelUIController::DebugSetLevelSeed(std::string_view seed) {
  layout_.debugLevelSeed.SetPlainText("Seed - " + std::string(seed));
}

// Sets up the open boneyard for whoever is drawing. The lucky draw starts hidden and waits for
// ShowLuckyDraw.
void LevelUIController::SetBoneyard(bool isPlayerTurn) {
  layout_.boneyardOpponentHeader.SetActive(!isPlayerTurn);
  layout_.boneyardPlayerHeader.SetActive(isPlayerTurn);
  layout_.boneyardLuckyDraw.SetActive(false);
  powerups_->DisablePowerups();
}

void LevelUIController::ShowLuckyDraw() {
  auto& button = layout_.boneyardLuckyDraw;
  // Repeated calls while the button is up must not restart its unfolding or report LuckyDrawShown
  // again.
  if (button.ActiveSelf()) return;
  button.SetActive(true);
  button.SetLocalScale({1, 0, 1});
  engine::tween::ScaleLocal(button, glm::vec3(1), 0.25f);
  powerups_->LuckyDrawShown();
}

void LevelUIController::HideLuckyDraw() {
  auto& button = layout_.boneyardLuckyDraw;
  powerups_->DisablePowerups();
  // The node is switched off after the fold has ended, since doing it at once would hide the
  // animation. The captured reference names the node itself, not the local alias, so it still
  // holds after this method returns.
  engine::tween::ScaleLocal(button, glm::vec3(1, 0, 1), 0.25f).OnComplete([&button] { button.SetActive(false); });
}

// The boneyard has closed: its header and the lucky draw go with it, however the draws ended.
void LevelUIController::ShowBoneyardPreview() {
  layout_.boneyardOpponentHeader.SetActive(false);
  layout_.boneyardPlayerHeader.SetActive(false);
  // A fold or unfold may still be running; it is stopped before the button is switched off
  // directly.
  engine::TweenSystem::Current().Kill(layout_.boneyardLuckyDraw);
  layout_.boneyardLuckyDraw.SetActive(false);
  engine::tween::AnchorPositionX(layout_.boneyardGroup, kBoneyardShown, 0.5f).SetEase(engine::Ease::InOutSine);
}

void LevelUIController::HideBoneyardPreview() {
  engine::tween::AnchorPositionX(layout_.boneyardGroup, kBoneyardHidden, 0.5f).SetEase(engine::Ease::InOutSine);
}

void LevelUIController::PlayTileParticles(glm::vec3 pos) {
  auto& particles = layout_.boneyardTileParticles;
  particles.GetNode().SetWorldPosition({pos.x, pos.y, pos.z - 5});
  particles.Play(services_.random);
}

void LevelUIController::UpdateLuckyDrawHighCPMButton(bool allowHighCPM) {
  powerups_->RefreshLuckyDrawHighCPM(allowHighCPM);
}

// Fades a banner in, holds it and fades it out: 0.3 + 1 + 0.3 = 1.6 in all. The second fade is
// created when the first completes, so its delay counts from full opacity. Killing the old tweens
// first lets a banner shown twice start over, without the earlier run hiding it partway.
void LevelUIController::ShowText(engine::Node& group) {
  engine::TweenSystem::Current().Kill(group);
  group.SetGroupAlpha(0);
  group.SetActive(true);
  engine::tween::GroupAlpha(group, 1, kBannerFade).OnComplete([&group] {
    engine::tween::GroupAlpha(group, 0, kBannerFade).Delay(kBannerHold).OnComplete([&group] {
      group.SetActive(false);
    });
  });
}

void LevelUIController::ShowDominoText() { ShowText(layout_.dominoText); }
void LevelUIController::ShowSpinnerText() { ShowText(layout_.spinnerText); }
void LevelUIController::ShowGoldenText() { ShowText(layout_.goldenText); }

void LevelUIController::ShowBlackFader() {
  auto& fader = layout_.screenFader;
  // Made transparent before the node is switched on, so no leftover opacity shows ahead of the
  // fade.
  fader.color = engine::Color::Black().WithAlpha(0);
  fader.GetNode().SetActive(true);
  engine::TweenSystem::Current().To<float>(
      fader, [&fader] { return fader.color.a; },
      [&fader](const float& a) { fader.color = engine::Color::Black().WithAlpha(a); }, 1.0f, kFaderFade);
}

void LevelUIController::HideBlackFader() {
  layout_.screenFader.color = engine::Color::Black().WithAlpha(0);
  layout_.screenFader.GetNode().SetActive(false);
}

void LevelUIController::ShowExitMatchPopup() {
  if (services_.exitMatchPopup) services_.exitMatchPopup->Activate();
}

void LevelUIController::ShowMessage(std::string_view text, float displayTime, std::string_view param) {
  layout_.messagesUI.ShowMessage(text, displayTime, param);
}

void LevelUIController::ShowDebugMessage(const std::string& msg) {
  auto& group = layout_.debugConsoleGroup;
  auto& console = layout_.debugConsole.GetNode();
  engine::TweenSystem::Current().Kill(group);
  group.SetGroupAlpha(0);
  console.SetActive(true);
  layout_.debugConsole.SetPlainText(msg);
  engine::tween::GroupAlpha(group, 1, 0.1f);
  engine::tween::GroupAlpha(group, 0, 0.3f).Delay(kConsoleHold).OnComplete([&console] { console.SetActive(false); });
}

// From here on the power-up calls go straight to the bar. No null check is needed, because
// powerups_ points at the built-in default until SetPowerupBar replaces it; a bar set there is not
// owned and must outlive its use.
void LevelUIController::UpdatePowerupsState(int tableTilesCount, int boneyardTilesCount, int tilesInPlayerHand,
                                            bool isHintsActive) {
  powerups_->UpdatePowerupsState(tableTilesCount, boneyardTilesCount, tilesInPlayerHand, isHintsActive);
}
void LevelUIController::PowerupUsed(EPowerup powerup) { powerups_->PowerupUsed(powerup); }
void LevelUIController::AdditionalTutorialStep(EPowerup powerup, glm::vec3 handPos) {
  powerups_->AdditionalTutorialStep(powerup, handPos);
}
bool LevelUIController::IsChangeDominoStep2TutorialCompleted() const {
  return powerups_->IsChangeDominoStep2TutorialCompleted();
}
// Hands back the bar's own task without awaiting it, so the caller waits for the bar's animation
// directly.
engine::Task<> LevelUIController::ShowRemoveTileHandAnimation(glm::vec3 tilePos) {
  return powerups_->ShowRemoveTileHandAnimation(tilePos);
}
void LevelUIController::ShowDominoesPowerupEffect(glm::vec3 targetPos) {
  powerups_->ShowDominoesPowerupEffect(targetPos);
}
void LevelUIController::FadeRedrawPowerup() { powerups_->FadeRedrawPowerup(); }
void LevelUIController::ShowReDrawPowerup() { powerups_->EnableRedrawPowerup(); }
void LevelUIController::HideReDrawPowerup() { powerups_->DisableRedrawPowerup(); }
void LevelUIController::EnablePowerups() { powerups_->EnablePowerups(); }
void LevelUIController::DisablePowerups() { powerups_->DisablePowerups(); }
void LevelUIController::ResetPowerupsUI() { powerups_->ResetPowerups(); }

// The offers are checked on the first turn start after ClearDoubleCheckFlag. A further start with
// the flag used up, or a call with false, takes the other path and withdraws two of them. The
// send-back offer is not withdrawn here; DisableBackToBoneyardButton does that.
void LevelUIController::PlayerTurnStart(bool start) {
  if (start && isDoubleCheckFlagClear_) {
    offers_->ExtraOpponentDominoesCheckState();
    offers_->SendBackToBoneyardCheckState();
    offers_->GoldenTileCheckState();
    isDoubleCheckFlagClear_ = false;
    return;
  }
  offers_->DisableExtraOpponentDominoes(false);
  offers_->DisableGoldenTile();
}

void LevelUIController::DisableBackToBoneyardButton() { offers_->DisableSendBackToBoneyard(true); }
engine::Task<bool> LevelUIController::StealPointsCheckState() { return offers_->StealPointsCheckState(); }
engine::Task<bool> LevelUIController::DestroyDominoCheckState() { return offers_->DestroyDominoCheckState(); }
void LevelUIController::GoldenTileClicked() { offers_->GoldenTileClicked(); }

}  // namespace hud
