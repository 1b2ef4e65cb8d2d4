/*
 * Plays the human's turn as coroutines that share hint_ and inputBlocked_. Start lights the
 * playable tiles, runs a tutorial step if one is due, starts the clock, then either enters the
 * blocked flow or enables the power-ups and leaves the turn to input. TileClicked and PickerUsed
 * both end in AddToTable, which switches to TileAddedToTableState. DisposeState takes down what
 * Start put up. The turn can end during a wait, so IsCurrent() is asked again before steps that
 * would act on a later turn.
 */
#include "match/states/player_turn_state.hpp"

#include <algorithm>

#include "board/tile.hpp"
#include "board/tiles_controller.hpp"
#include "engine/core/log.hpp"
#include "engine/task/frame_loop.hpp"
#include "match/gameplay_settings.hpp"
#include "match/gameplay_system.hpp"
#include "match/states/tile_added_state.hpp"
#include "opponents/player.hpp"

namespace match {

namespace {
using std::chrono::milliseconds;
constexpr auto kBeforeBlocked = milliseconds(800);
constexpr auto kBeforeEmoji = milliseconds(400);
constexpr auto kBeforeGoldenBlocked = milliseconds(400);
// The nudge to play comes sooner in the player's very first round.
constexpr auto kTurnMessageFirstRound = milliseconds(3000);
constexpr auto kTurnMessage = milliseconds(5000);
constexpr int kTutorialDelayMs = 500;
constexpr float kHintLift = 0.3f;
}  // namespace

engine::Task<> PlayerTurnState::Start() {
  co_await State::Start();
  auto& game = Gameplay();
  auto token = game.Token();
  auto& ui = game.UIController();
  auto& tiles = game.TilesController();
  ui.PlayerTurnStart(true);
  auto& player = game.GetPlayer(game.CurrentPlayerId());
  // The whole hand is faded out first, so that just the tiles matching the present table stand
  // out.
  player.FadeOutTiles();
  player.FadeInMatchingTiles(tiles.Table());
  if (game.CurrentGameplaySettings().ShowRedrawInSecondTurn()) ui.ShowReDrawPowerup();
  co_await RunTutorialStep(token);
  // A match left while the step showed is over; the controller may already be gone with the app.
  if (token.IsCancelled() || !IsCurrent()) co_return;
  // TileAddedToTableState passes true here after a golden tile: the same player simply goes on, so
  // no new nudge is scheduled.
  if (!returnFromBoneyard_) {
    DisplayDelayedContextMessage(std::static_pointer_cast<PlayerTurnState>(shared_from_this())).Detach();
  }
  ui.UpdatePowerupsState(tiles.Table().TilesOnTableCount(), static_cast<int>(game.GetTilesOnBoneyard().size()),
                         static_cast<int>(player.Tiles().size()), player.HintPowerupUsed());
  // The clock starts after the tutorial step, so time spent on the step does not count against the
  // player.
  game.StartPlayerTimer(game.CurrentPlayerId());
  // With no move available the turn goes straight to the blocked flow, and neither the hint nor
  // the power-ups are switched on.
  if (!player.CheckIfMoveAvailable(tiles.Table())) {
    co_await engine::Delay(kBeforeBlocked, token);
    co_await game.PlayerBlocked(*this, token);
    co_return;
  }
  // The hinted tile is kept in hint_ so that DisposeState can put out its glow.
  if (player.HintPowerupUsed()) hint_ = player.UseHintPowerup(game.Mode().Mode(), game.SeatsBoard());
  ui.EnablePowerups();
  // The All Fives hint waits frame by frame until the power-up tutorial has closed; the turn may
  // end in those frames, hence the check that follows.
  auto* tutorial = game.TutorialController();
  while (tutorial && tutorial->IsPowerupTutorialActive()) co_await engine::NextFrame();
  if (IsCurrent()) co_await ShowAllFivesHint();
}

engine::Task<> PlayerTurnState::RunTutorialStep(engine::CancellationToken token) {
  auto& game = Gameplay();
  auto* tutorial = game.TutorialController();
  if (!tutorial) co_return;
  auto& player = game.GetPlayer(game.CurrentPlayerId());
  if (!tutorial->CheckTutorialStep(game.Mode().Mode(), player, game.TilesController().Table(), token, kTutorialDelayMs))
    co_return;
  // While the step is shown, TileClicked drops taps and the delayed nudge stays silent if this
  // flag is set.
  inputBlocked_ = tutorial->InputBlocked();
  try {
    co_await tutorial->WaitForTutorialStep();
    inputBlocked_ = false;
  } catch (const engine::OperationCancelled&) {
    // The cancellation stops here instead of leaving through Start, which then tests the token
    // itself and ends the turn quietly.
    engine::log::Info("Gameplay", "Opperation canceled - tutorial");
  }
}

// Runs detached, so it is static and takes a shared_ptr: the coroutine's own copy keeps the state
// alive through the wait even if the turn ends first. The wait is 3000 ms when RoundsStarted() is
// 1, otherwise 5000 ms.
engine::Task<> PlayerTurnState::DisplayDelayedContextMessage(std::shared_ptr<PlayerTurnState> self) {
  auto& game = self->Gameplay();
  auto wait = game.Profile().RoundsStarted() == 1 ? kTurnMessageFirstRound : kTurnMessage;
  co_await engine::Delay(wait, game.LifetimeToken());
  // A controller switched off meanwhile ends the nudge, as if the wait had been stopped with it.
  if (game.ActiveAndEnabled() && self->IsCurrent() && !self->inputBlocked_)
    game.ContextMessagesController().ShowMessage("player_turn", "");
}

engine::Task<> PlayerTurnState::ShowAllFivesHint() {
  auto& game = Gameplay();
  if (game.Mode().Mode() != EMode::AllFives) co_return;
  auto& shown = game.CurrentGameplaySettings().allFivesAdditionalTutorial;
  if (!shown || shown->Value()) co_return;
  auto& tiles = game.TilesController();
  for (const auto& tile : game.GetPlayer(game.CurrentPlayerId()).Tiles()) {
    for (const auto& end : tiles.Table().CalculatePoints(*tile)) {
      // Zero needs its own test because 0 % 5 is 0 too. An end worth 15 passes, one worth 12 does
      // not.
      if (end.Points == 0 || end.Points % 5 != 0) continue;
      glm::vec3 position = tiles.WorldPosition(tile);
      position.z -= kHintLift;
      // Nearer the camera, the tile shows above the tutorial's shade.
      if (auto* view = tiles.TileOf(*tile)) view->GetNode().SetWorldPosition(position);
      game.UIController().AdditionalTutorialStep(EPowerup::None, position);
      // Set at the first scoring tile, so the hint appears once. If no tile in the hand can score,
      // the flag stays false and a later turn tries again.
      shown->SetValue(true);
      co_return;
    }
  }
}

engine::Task<> PlayerTurnState::TileClicked(rules::TileRef tile, bool isDragging) {
  if (inputBlocked_) co_return;
  co_await State::TileClicked(tile, isDragging);
  auto& game = Gameplay();
  auto& tiles = game.TilesController();
  // A golden tile is not laid from here; the tap goes to the UI and the turn stays as it is.
  if (tile->IsGolden()) {
    game.UIController().GoldenTileClicked();
    co_return;
  }
  // A true result means the picker has taken the tap, so nothing is laid now; PickerUsed lays the
  // tile once a direction is given. Drags skip this.
  if (game.CurrentGameplaySettings().DoubleTapEnabled() && !isDragging && tiles.HandleTilePicker(tile, true)) co_return;
  if (!IsCurrent() || !tiles.CheckMove(tile)) co_return;
  AddToTable(tile);
  // AddToTable has already replaced this state, so from here on the code uses just the game. The
  // count test keeps the first tile on the table from drawing a reaction.
  co_await engine::Delay(kBeforeEmoji, game.Token());
  if (tiles.Table().TilesOnTableCount() > 1 && game.EmojiAI()) game.EmojiAI()->PlayerMove();
}

engine::Task<> PlayerTurnState::PickerUsed(rules::TileRef tile, rules::EDirection dir) {
  co_await State::PickerUsed(tile, dir);
  auto& game = Gameplay();
  auto& tiles = game.TilesController();
  const auto& hand = game.Human().Tiles();
  bool inHand = std::find(hand.begin(), hand.end(), tile) != hand.end();
  // A late press of a stale marker must not place a tile that moved on or an end it no longer fits.
  if (!IsCurrent() || !inHand || !tiles.Table().IsMatchPossible(*tile, dir)) co_return;
  // The tile is laid first; the member AddToTable below does not place it but moves the match to
  // the next state.
  tiles.AddToTable(tile, dir);
  AddToTable(tile);
}

void PlayerTurnState::AddToTable(const rules::TileRef& tile) {
  auto& game = Gameplay();
  game.TilesController().HideShadow(tile);
  game.GetPlayer(game.CurrentPlayerId()).FadeOutTiles();
  // Comes last because it replaces this state.
  game.SetState(std::make_shared<TileAddedToTableState>(game, tile));
}

engine::Task<> PlayerTurnState::GoldenTileDispose() {
  auto& game = Gameplay();
  // A hand that can still play keeps its turn; otherwise the blocked flow follows after 400 ms,
  // half the pause Start uses.
  if (game.GetPlayer(game.CurrentPlayerId()).CheckIfMoveAvailable(game.TilesController().Table())) co_return;
  co_await engine::Delay(kBeforeGoldenBlocked, game.Token());
  co_await game.PlayerBlocked(*this, game.Token());
}

void PlayerTurnState::DisposeState() {
  auto& game = Gameplay();
  game.Human().FadeOutTiles();
  game.UIController().HideReDrawPowerup();
  game.UIController().DisablePowerups();
  // hint_ may come from Start or from SetInitialHint; an empty one means there is no glow to put
  // out.
  if (hint_) {
    game.TilesController().DisableGlows(hint_);
    hint_.reset();
  }
  game.UIController().PlayerTurnStart(false);
}

}  // namespace match
