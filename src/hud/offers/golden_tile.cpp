/*
 * Carries the offer from its conditions to its end. CheckState decides, and ActivateFeature opens
 * the panel and detaches BringTile, which deals the tile, waits out its flight and a tutorial if
 * there is one, then goes on to the countdown in StartTimer. Disable is the way back and detaches
 * ReturnTile. The coroutines are static and take a handle and the match's token, because the panel
 * or the match may end while they wait; after a wait the handle is tested before the panel is
 * touched again.
 */
#include "hud/offers/golden_tile.hpp"

#include <algorithm>
#include <string>

#include "board/tile.hpp"
#include "board/tiles_controller.hpp"
#include "engine/core/log.hpp"
#include "engine/task/frame_loop.hpp"
#include "foundation/sound/audio_controller.hpp"
#include "foundation/sound/haptics.hpp"
#include "hud/hud_slots.hpp"
#include "hud/offers/offer_frame.hpp"
#include "match/gameplay_settings.hpp"
#include "match/gameplay_system.hpp"
#include "match/states/tile_added_state.hpp"
#include "opponents/dynamic_difficulty.hpp"
#include "opponents/player.hpp"

namespace hud {

namespace {
void LogCancelled(const engine::OperationCancelled& cancelled) {
  engine::log::Info("Gameplay", "Operation canceled exception: {}", cancelled.what());
}
}  // namespace

// The base is given the address of the node that the panel refers to, not of the by-value
// parameter, so it stays good after construction.
UI_GoldenTile::UI_GoldenTile(GoldenTilePanel panel, const foundation::GoldenTileVariable_Configurable& config,
                             foundation::RewardedAdsHandler& adsHandler, foundation::Resource& amount,
                             match::TutorialStep tutorialStep, const foundation::Localizer* localizer)
    : UI_FeatureController({.featureRoot = &panel.featureRoot}),
      panel_(panel),
      config_(config),
      adsHandler_(adsHandler),
      amount_(amount),
      tutorialStep_(std::move(tutorialStep)),
      localizer_(localizer) {}

bool UI_GoldenTile::Shown() const { return panel_.featureRoot.ActiveSelf(); }

void UI_GoldenTile::CheckState() {
  if (!gameplaySystem_) return;
  auto& game = *gameplaySystem_;
  const auto& config = config_.Value();
  const auto& settings = game.CurrentGameplaySettings();
  // A score_difference of 0 switches the lead test off. Otherwise the bot must be ahead by
  // strictly more: with 20, a score of 70 to 50 fails and 71 to 50 passes.
  bool lead = true;
  if (config.score_difference != 0) lead = game.Bot().Points() - game.Human().Points() > config.score_difference;
  bool offer = false;
  if (!config.active) {
    offer = false;
  } else if (game.Profile().RoundsStarted() < config.unlock_round) {
    offer = false;
  } else if (settings.GoldenTileUsed >= config.limit_per_round) {
    offer = false;
  } else {
    offer = lead && settings.MovesCounter >= config.round_turn &&
            settings.DynamicDifficultyHelper().RoundsLostInRow() >= config.previous_round_lost;
  }
  // An ad must be ready even when the player owns a tile to pay with. A failed check also hides a
  // panel that is showing.
  ActivateFeature(offer && adsHandler_.IsAdReady());
}

bool UI_GoldenTile::DebugActivate() {
  ActivateFeature(true);
  return true;
}

void UI_GoldenTile::ActivateFeature(bool activate) {
  panel_.featureRoot.SetActive(activate);
  panel_.adIcon.SetActive(false);
  if (!activate || !gameplaySystem_) return;
  const int points = config_.Value().points_gained;
  if (localizer_) {
    localizer_->Localize("golden_tile_text", panel_.text, points);
  } else {
    panel_.text.SetPlainText(std::to_string(points));
  }
  // Kept for comparison: CanPlay holds only while this same state is still current.
  turn_ = gameplaySystem_->CurrentState();
  ShowPaymentLook();
  BringTile(engine::Handle<UI_GoldenTile>(this), gameplaySystem_->Token()).Detach();
}

void UI_GoldenTile::ShowPaymentLook() { widgets::ShowButtonIcon(panel_.button, amount_.Value() <= 0); }

engine::Task<> UI_GoldenTile::BringTile(engine::Handle<UI_GoldenTile> self, engine::CancellationToken token) {
  auto& game = *self->gameplaySystem_;
  auto& tiles = game.TilesController();
  auto& human = game.Human();
  board::Tile& created = tiles.CreateGoldenTile(token);
  engine::Handle<board::Tile> tile(&created);
  const rules::TileRef golden = created.Value();
  // In the hand before it flies, so that Disable finds it there and can send it back even in
  // mid-flight.
  human.AddTilesToHand({golden});
  try {
    co_await human.FlyAndSortTilesInHand({golden}, token, kFlightSeconds, 0, true);
    token.ThrowIfCancelled();
    if (!self || !tile) co_return;
    tile->ShowShadow(true, 0).Detach();
    tile->IsDraggable(false);
    // Counted once the tile has landed, so a cancelled flight uses up none of limit_per_round.
    ++game.CurrentGameplaySettings().GoldenTileUsed;
    game.HapticController().HeavyImpact();
    game.AudioController().PlayGoldenTile();

    co_await engine::Delay(kSettleMs, token);
    // Withdrawn meanwhile (the turn ended during the flight), the tile is already on its way back.
    if (!self || !tile || !self->Shown()) co_return;
    auto& adIcon = self->panel_.adIcon;
    if (self->amount_.Value() <= 0) {
      adIcon.SetActive(true);
      adIcon.SetWorldPosition(tile->AdIconPos());
    }
    self->ShowPaymentLook();
    // Set full here because a tutorial may hold the countdown back; the bar starts to fall in
    // StartTimer, so the tutorial costs no offer time.
    self->panel_.progress.fillAmount = 1;

    if (auto* tutorial = game.TutorialController()) {
      co_await tutorial->StartGoldenTileTutorialStep(self->tutorialStep_, self->config_.Value().points_gained,
                                                     engine::Handle<engine::Node>(&tile->GetNode()),
                                                     engine::Handle<engine::Node>(&adIcon), kTutorialDelayMs);
      co_await tutorial->WaitForTutorialStep();
    }
    if (!self) co_return;
    co_await StartTimer(self, token);
  } catch (const engine::OperationCancelled& cancelled) {
    LogCancelled(cancelled);
  }
}

engine::Task<> UI_GoldenTile::StartTimer(engine::Handle<UI_GoldenTile> self, engine::CancellationToken token) {
  auto& game = *self->gameplaySystem_;
  // Returns both when the time is up and when the panel was hidden. In the second case Disable
  // exits at once, while GoldenTileDispose is called in both; a cancellation throws past them to
  // BringTile's catch.
  co_await RunCountdown({.spec = {.seconds = self->config_.Value().timer_active_seconds, .waitFirstFrame = true},
                         .progress = engine::Handle<engine::Image>(&self->panel_.progress),
                         .shown = [self] { return self.Get() && self.Get()->Shown(); },
                         .audio = &game.AudioController()},
                        token);
  if (!self) co_return;
  self->Disable();
  game.GoldenTileDispose();
}

rules::TileRef UI_GoldenTile::GoldenTileInHand() const {
  if (!gameplaySystem_) return nullptr;
  const auto& hand = gameplaySystem_->Human().Tiles();
  auto it = std::ranges::find_if(hand, [](const rules::TileRef& tile) { return tile->IsGolden(); });
  return it == hand.end() ? nullptr : *it;
}

void UI_GoldenTile::Disable() {
  if (!Shown()) return;
  // Hidden first: Shown turns false, which ends a running countdown at its next step and makes a
  // second call return at once.
  panel_.featureRoot.SetActive(false);
  panel_.adIcon.SetActive(false);
  turn_ = nullptr;
  auto golden = GoldenTileInHand();
  if (!golden) return;
  ReturnTile(engine::Handle<UI_GoldenTile>(this), std::move(golden), gameplaySystem_->Token()).Detach();
}

engine::Task<> UI_GoldenTile::ReturnTile(engine::Handle<UI_GoldenTile> self, rules::TileRef golden,
                                         engine::CancellationToken token) {
  auto& game = *self->gameplaySystem_;
  auto& tiles = game.TilesController();
  auto& human = game.Human();
  // Held from the start: a restart or the end of the match may forget the tile meanwhile, and it
  // must go all the same.
  engine::Handle<board::Tile> tile(tiles.TileOf(*golden));
  // Out of the hand before the flight, so CanPlay is false while the tile leaves.
  human.RemoveTileFromHand(golden);
  try {
    if (auto* view = human.HandView()) {
      co_await view->ReturnTileToBoneyard(golden, tiles.BoneyardCurrentPos(), token, kReturnSeconds, 0);
    }
    co_await engine::Delay(kAfterReturnMs, token);
  } catch (const engine::OperationCancelled& cancelled) {
    LogCancelled(cancelled);
  }
  // Reached after a cancelled flight too, since the catch above ends the exception.
  if (tile) tile->GetNode().Destroy();
}

bool UI_GoldenTile::CanPlay() const {
  return gameplaySystem_ && Shown() && turn_ && gameplaySystem_->CurrentState() == turn_ && GoldenTileInHand();
}

void UI_GoldenTile::GetReward() {
  auto& game = *gameplaySystem_;
  game.AnalyticsHandler().SendPowerupUsedEvent(PowerupName(EPowerup::GoldenTile));
  auto golden = GoldenTileInHand();
  if (!golden) return;
  auto& tiles = game.TilesController();
  tiles.HideShadow(golden);
  tiles.AddToTable(golden, rules::EDirection::East);
  game.SetState(std::make_shared<match::TileAddedToTableState>(game, golden));
}

UI_GoldenTileRewardedButton::UI_GoldenTileRewardedButton(foundation::RewardedAdsHandler& ads, UI_GoldenTile& goldenTile,
                                                         foundation::Resource& resource)
    : UI_DoubleButton(ads, [this] { GetReward(); }, kPlacement), goldenTile_(goldenTile), resource_(resource) {}

// CanPlay comes first so that neither a unit nor an ad goes on a tile that can't be played. An
// owned unit is used before an ad: with 3 owned, a tap leaves 2 and plays the tile at once.
void UI_GoldenTileRewardedButton::OnButtonClick() {
  if (!goldenTile_.CanPlay()) return;
  if (resource_.Value() >= 1) {
    resource_.TrySpend(1);
    goldenTile_.GetReward();
    return;
  }
  UI_DoubleButton::OnButtonClick();
}

// CanPlay is asked again because the turn may have ended while the ad ran. A balance of 0 goes to
// 1 and back to 0 around the play.
void UI_GoldenTileRewardedButton::GetReward() {
  GrantOfferReward({resource_, kSource, [this] { return goldenTile_.CanPlay(); }, [this] { goldenTile_.GetReward(); }});
}

}  // namespace hud
