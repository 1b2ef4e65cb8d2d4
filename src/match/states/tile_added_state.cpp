/*
 * Settles a tile that has just been laid: Start finishes its running tweens, stops the player's
 * clock, plays the fitting animation, scores the placement where it can score, and passes the turn
 * on. Animate, Score and PointsOfPlacement all work on the one tile_ given at construction. The
 * animations can outlast the round, so IsCurrent() is asked before scoring and before the next
 * state is set.
 */
#include "match/states/tile_added_state.hpp"

#include "board/tiles_controller.hpp"
#include "engine/task/frame_loop.hpp"
#include "foundation/sound/audio_controller.hpp"
#include "match/gameplay_settings.hpp"
#include "match/gameplay_system.hpp"
#include "match/states/player_turn_state.hpp"
#include "opponents/player.hpp"

namespace match {

namespace {
using std::chrono::milliseconds;
constexpr auto kAfterPlacement = milliseconds(50);
constexpr auto kBeforeNextMove = milliseconds(500);
constexpr int kLabelDelayMs = 100;
}  // namespace

TileAddedToTableState::TileAddedToTableState(GameplaySystem& gameplaySystem, rules::TileRef tile)
    : State(gameplaySystem), tile_(std::move(tile)) {
  // Uses tile_, because the tile parameter has already been moved from.
  Gameplay().TilesController().HideShadow(tile_);
}

engine::Task<> TileAddedToTableState::Start() {
  co_await State::Start();
  auto& game = Gameplay();
  auto token = game.Token();
  // Movement still running on the tile is brought to its end first, so it does not compete with
  // the placement animation.
  game.TilesController().CompleteTweens(tile_);
  co_await engine::Delay(kAfterPlacement, token);
  game.StopPlayerTimer(game.CurrentPlayerId());
  auto& player = game.GetPlayer(game.CurrentPlayerId());
  co_await Animate(player, token);
  // A round restarted or a match left meanwhile has seats of its own: this tile scores and hands on nothing.
  if (!IsCurrent()) co_return;
  // Ordinary tiles score in All Fives alone; a golden tile may score in every mode.
  if (game.Mode().Mode() == EMode::AllFives || tile_->IsGolden()) co_await Score(player);
  if (!IsCurrent()) co_return;
  if (tile_->IsGolden()) {
    // NextMove() is not called, so the current player stays the same; true tells the new turn to
    // skip its nudge.
    game.SetState(std::make_shared<PlayerTurnState>(game, true));
    co_return;
  }
  co_await engine::Delay(kBeforeNextMove, token);
  if (IsCurrent()) game.NextMove();
}

engine::Task<> TileAddedToTableState::Animate(opponents::Player& player, engine::CancellationToken token) {
  auto& game = Gameplay();
  auto& tiles = game.TilesController();
  auto& ui = game.UIController();
  // The emptied hand is tested first, so a last tile that is also a doublet or golden gets the
  // domino animation and does not become the spinner.
  if (player.Tiles().empty()) {
    ui.ShowDominoText();
    game.ContextMessagesController().ShowMessage(player.IsBotPlayer() ? "opponent_domino" : "player_domino", "");
    co_await tiles.AnimateLastTile(tile_, token);
  } else if (game.Mode().IsSpinnerAvailable() && tile_->IsTableDoublet() && tiles.CheckIfSpinnerIsAvailable()) {
    ui.ShowSpinnerText();
    tiles.ApplySpinner(tile_);
    co_await tiles.AnimateSpinnerTile(tile_, token);
    co_await tiles.CorrectSpinnerPosIfNeeded();
    co_await tiles.CorrectSpinnerPosIfNeeded();
  } else if (tile_->IsGolden()) {
    ui.ShowGoldenText();
    co_await tiles.AnimateSpinnerTile(tile_, token);
  } else {
    co_await tiles.AnimateTileToTable(tile_, player.Id(), token);
  }
}

int TileAddedToTableState::PointsOfPlacement() const {
  auto& game = Gameplay();
  // A golden tile is worth its configured points, whatever the ends of the table add up to.
  if (tile_->IsGolden()) return game.CurrentGameplaySettings().GoldenTileConfig().points_gained;
  return game.TilesController().Table().SumOfAllEnds();
}

engine::Task<> TileAddedToTableState::Score(opponents::Player& player) {
  int points = PointsOfPlacement();
  // Only multiples of five above or below zero count: ends adding up to 10 score 10, while 12 and
  // 0 score nothing. The golden tile's points pass through the same test.
  if (points == 0 || points % 5 != 0) co_return;
  auto& game = Gameplay();
  auto& ui = game.UIController();
  bool isBot = player.IsBotPlayer();
  int playerId = player.Id();
  game.ContextMessagesController().ShowMessage(isBot ? "all_fives_score_opponent" : "all_fives_score_player",
                                               std::to_string(points));
  auto position = game.TilesController().AllFivesPointPosition(tile_);
  PointsLabel label = co_await ui.CreateFlyingPointsLabel(points, position, isBot, kLabelDelayMs);
  co_await ui.FlyPointsToPlayerPanel(playerId, label);
  if (!IsCurrent()) co_return;
  game.AudioController().PlayPoints1();
  // Added once the label has reached the panel and the state is still current, so the shown score
  // and the real one change together.
  player.AddPoints(points);
  ui.SetPoints(playerId, player.Points(), game.Mode().CurrentScoreToWin(), true);
}

}  // namespace match
