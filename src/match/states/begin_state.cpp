#include "match/states/begin_state.hpp"

#include "engine/task/frame_loop.hpp"
#include "match/gameplay_system.hpp"
#include "match/states/opponent_turn_state.hpp"
#include "match/states/player_turn_state.hpp"
#include "opponents/difficulty_controller.hpp"
#include "opponents/player.hpp"

namespace match {

namespace {
using std::chrono::milliseconds;
constexpr auto kBeforeDeal = milliseconds(50);
constexpr auto kAfterDeal = milliseconds(250);
// The hands have landed and the player has seen them before the first move.
constexpr auto kBeforeFirstTurn = milliseconds(1000);
}  // namespace

engine::Task<> BeginState::Start() {
  co_await State::Start();
  auto& game = Gameplay();
  auto token = game.Token();
  co_await engine::Delay(kBeforeDeal, token);
  // A restart or an exit that came first owns the round now; dealing here would also take the
  // restart's mark that the restored hands are already dealt.
  if (!IsCurrent()) co_return;
  co_await game.DrawStartingTiles();
  if (!IsCurrent()) co_return;
  game.Events().onGameplayStartedSubscriptions.Invoke();
  game.UIController().ResetPowerupsUI();
  if (game.Profile().RoundsStarted() > 1) game.ContextMessagesController().ShowMessage("game_start", "");
  co_await engine::Delay(kAfterDeal, token);
  if (!IsCurrent()) co_return;
  for (auto& player : game.Players()) player->NewRound();
  game.UIController().HideReDrawPowerup();
  auto& starter = *game.DifficultyController().PlayerToStartRound();
  game.SetCurrentPlayerId(starter.Id());
  co_await engine::Delay(kBeforeFirstTurn, token);
  if (!IsCurrent()) co_return;
  if (game.EmojiAI()) game.EmojiAI()->BeginRound();
  if (starter.IsBotPlayer()) {
    game.SetState(std::make_shared<OpponentTurnState>(game));
  } else {
    game.UIController().ShowReDrawPowerup();
    game.SetState(std::make_shared<PlayerTurnState>(game, false));
  }
}

}  // namespace match
