// The power-ups as the match carries them out: a paid power-up goes to the current state, which
// knows what it does there; the first redraw of an install, and every well-paid one, deals anew.
#include "board/tiles_controller.hpp"
#include "engine/core/log.hpp"
#include "engine/task/frame_loop.hpp"
#include "foundation/sound/haptics.hpp"
#include "match/gameplay_settings.hpp"
#include "match/gameplay_system.hpp"
#include "match/states/player_turn_state.hpp"
#include "opponents/player.hpp"
#include "rules/levels.hpp"

namespace match {

namespace {
constexpr auto kAfterHint = std::chrono::milliseconds(100);
constexpr int kRedrawHand = 7;
}  // namespace

bool GameplaySystem::CanUsePowerup(EPowerup powerup) const {
  if (!IsGameplay() || !CurrentState() || players_.empty()) return false;
  // Extra time is sold when the player's clock has run out, whatever the state then.
  if (powerup == EPowerup::ExtraTime) return true;
  return CurrentState()->CanUsePowerup(powerup);
}

engine::Task<bool> GameplaySystem::UsePowerup(EPowerup powerup, bool highCPM) {
  if (!CanUsePowerup(powerup)) {
    engine::log::Info("Gameplay", "Powerup {} cannot be used now", PowerupName(powerup));
    co_return false;
  }
  auto state = CurrentStatePtr();
  parts_.ui.UpdateHardCurrencyCouter(false);
  parts_.ui.DisablePowerups();
  // A power-up takes the turn's attention: the direction picker of a tile closes.
  if (parts_.tilesController.OnHidePicker) parts_.tilesController.OnHidePicker();
  parts_.tilesController.KillPickerHandle();
  parts_.haptics.Selection();
  bool used = false;
  try {
    used = co_await Dispatch(state, powerup, highCPM);
  } catch (const engine::OperationCancelled&) {
    engine::log::Info("Gameplay", "Operation canceled exception - Use powerup {}", PowerupName(powerup));
    co_return false;
  }
  if (used) {
    parts_.ui.PowerupUsed(powerup);
    parts_.analytics.SendPowerupUsedEvent(PowerupName(powerup));
    parts_.events.onPowerupUsed.Invoke();
  }
  if (Is<PlayerTurnState>()) parts_.ui.EnablePowerups();
  co_return used;
}

engine::Task<bool> GameplaySystem::Dispatch(std::shared_ptr<State> state, EPowerup powerup, bool highCPM) {
  switch (powerup) {
    case EPowerup::LuckyDraw:
      co_return co_await state->LuckyDrawClicked(highCPM);
    case EPowerup::ChangeDomino:
      co_return co_await state->ChangeDominoTileClicked();
    case EPowerup::RedrawDominoes:
      co_return co_await state->ReDrawDominoesClicked(highCPM);
    case EPowerup::RemoveDomino:
      co_return co_await state->RemoveDomino();
    case EPowerup::Hints:
      state->SetInitialHint(Human().UseHintPowerup(Mode().Mode(), boardTiles_));
      co_await engine::Delay(kAfterHint);
      co_return true;
    case EPowerup::ShowDominoes:
      co_return co_await state->ShowDominoes(2);
    case EPowerup::ExtraTime:
      co_return true;
    default:
      co_return false;
  }
}

void GameplaySystem::FirstRedrawUse(bool highCpm) {
  auto& tiles = parts_.tilesController;
  deck_->Clear();
  deck_->InitDeck();
  tiles.Clear();
  std::vector<board::Seat*> seats;
  for (auto& player : players_) seats.push_back(player.get());
  tiles.Init(*deck_, seats, Mode().Mode() == EMode::AllFives, Token());
  int aiLevel = 0;
  const rules::LevelData* level = parts_.settings.GetLevelData(1, aiLevel, highCpm);
  Bot().ClearHand();
  Human().ClearHand();
  if (level) {
    Bot().AddTilesToHand(tiles.GetTiles(*deck_, level->opponentTiles));
    Human().AddTilesToHand(tiles.GetTiles(*deck_, level->playerTiles));
  } else {
    // With no deal to take, both draw seven at random as a random deal does.
    Bot().AddTilesToHand(tiles.DrawTilesFromDeck(*deck_, kRedrawHand));
    Human().AddTilesToHand(tiles.DrawTilesFromDeck(*deck_, kRedrawHand));
  }
  Bot().FlyAndSortTilesInHand(Bot().Tiles(), Token(), 0, 0, true).Detach();
  tiles.SortTileOnBoneyard(*deck_, true);
  UpdateBoneyardText();
}

void GameplaySystem::GoldenTileDispose() { DisposeGoldenTile(engine::Handle<GameplaySystem>(this)).Detach(); }

engine::Task<> GameplaySystem::DisposeGoldenTile(engine::Handle<GameplaySystem> self) {
  if (!self || !self->CurrentState()) co_return;
  auto state = self->CurrentStatePtr();
  try {
    co_await state->GoldenTileDispose();
  } catch (const engine::OperationCancelled& error) {
    engine::log::Info("Gameplay", "Operation canceled exception: {}", error.what());
  }
}

}  // namespace match
