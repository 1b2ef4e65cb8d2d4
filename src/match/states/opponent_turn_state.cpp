#include "match/states/opponent_turn_state.hpp"

#include "board/tiles_controller.hpp"
#include "engine/core/log.hpp"
#include "engine/task/frame_loop.hpp"
#include "match/gameplay_settings.hpp"
#include "match/gameplay_system.hpp"
#include "match/states/tile_added_state.hpp"
#include "opponents/difficulty_controller.hpp"
#include "opponents/opponent_data.hpp"
#include "opponents/player.hpp"

namespace match {

namespace {
constexpr auto kBeforeMove = std::chrono::milliseconds(300);
}  // namespace

engine::Task<> OpponentTurnState::Start() {
  co_await State::Start();
  try {
    co_await Play();
  } catch (const engine::OperationCancelled& cancelled) {
    engine::log::Info("Gameplay", "Exception: {}", cancelled.what());
  }
}

engine::Task<> OpponentTurnState::Play() {
  auto& game = Gameplay();
  auto token = game.Token();
  auto& tiles = game.TilesController();
  tiles.HideBoneyard();
  game.UIController().HideReDrawPowerup();
  game.UIController().ClearDoubleCheckFlag();
  co_await engine::Delay(kBeforeMove, token);
  if (!IsCurrent()) co_return;
  game.StartPlayerTimer(game.CurrentPlayerId());
  auto& bot = game.GetPlayer(game.CurrentPlayerId());
  game.CurrentGameplaySettings().DebugSetOpponentsTiles(bot.Tiles());
  if (game.IsOnlineMatch()) {
    co_await bot.SimulateMove(&game.SeatsBoard(), token);
    // The hesitation ends quietly when the match is left, and the seat may be gone with it.
    if (!IsCurrent()) co_return;
    auto& opponent = *bot.GetOpponentData();
    float think = game.Random().Range(opponent.MoveTimeMin(), opponent.MoveTimeMax());
    co_await engine::DelaySeconds(think, token);
    // The bot's clock may have run out meanwhile and passed the turn.
    if (!IsCurrent()) co_return;
  }
  if (!bot.CheckIfMoveAvailable(tiles.Table())) {
    co_await game.PlayerBlocked(*this, token);
  } else {
    auto mode = game.Mode().Mode();
    auto self = shared_from_this();
    auto stillCurrent = [self] { return self->IsCurrent(); };
    rules::TileRef tile =
        co_await bot.MakeMove(mode, &game.SeatsBoard(), &game.DifficultyController(), token, stillCurrent);
    if (tile) {
      game.SetState(std::make_shared<TileAddedToTableState>(game, tile));
    } else if (IsCurrent() && !token.IsCancelled()) {
      // A turn left or passed meanwhile lays nothing by design; only a live turn without a tile is odd.
      engine::log::Warning("Gameplay", "NO TILES TO USE!");
    }
  }
  // A match left meanwhile took the bot's seat with it.
  if (token.IsCancelled()) co_return;
  game.CurrentGameplaySettings().DebugSetOpponentsTiles(bot.Tiles());
}

}  // namespace match
