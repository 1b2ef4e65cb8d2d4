// Blocked players, the end of a round and the way from round to round.
#include "board/hand_view.hpp"
#include "board/tiles_controller.hpp"
#include "engine/core/log.hpp"
#include "engine/task/frame_loop.hpp"
#include "foundation/sound/audio_controller.hpp"
#include "match/gameplay_settings.hpp"
#include "match/gameplay_system.hpp"
#include "match/states/boneyard_state.hpp"
#include "match/states/end_states.hpp"
#include "match/states/opponent_turn_state.hpp"
#include "match/states/player_turn_state.hpp"
#include "match/states/tile_added_state.hpp"
#include "match/summary_builder.hpp"
#include "opponents/difficulty_controller.hpp"
#include "opponents/player.hpp"

namespace match {

namespace {
using std::chrono::milliseconds;
// Long enough to read why the turn passes.
constexpr auto kBlockedPause = milliseconds(1500);
// The boneyard panel closes before the bot lays what it drew.
constexpr auto kAfterBotDraw = milliseconds(550);
// NewRound waits these two pauses on either side of raising the round number, so 200 + 1000 ms
// pass before the old board is cleared and the new deck is made.
constexpr auto kNewRoundFirstPause = milliseconds(200);
constexpr auto kNewRoundSecondPause = milliseconds(1000);
constexpr auto kExitFade = milliseconds(100);
constexpr auto kRestartBoneyardPause = milliseconds(50);
// Drawing this many tiles before a move makes the bot react.
constexpr int kManyPulls = 2;
}  // namespace

// The calling state passes itself, so a late call from a state that has been replaced does
// nothing, and neither does one for a seat that has a move. After that check a fresh PauseState
// holds the turn. The helpers below receive it as their ticket: after a wait they ask whether it
// is still current before they move the turn on.
engine::Task<> GameplaySystem::PlayerBlocked(const State& caller, engine::CancellationToken token) {
  auto& player = GetPlayer(currentPlayerId_);
  if (&caller != CurrentState() || player.CheckIfMoveAvailable(parts_.tilesController.Table())) co_return;
  auto pause = std::make_shared<PauseState>(*this);
  SetState(pause);
  // Without a boneyard there is nothing to draw, so a blocked seat of either kind passes; the two
  // differ in the message alone.
  if (!Mode().IsBoneyardAvailable()) {
    co_await PassTurn(pause, player.IsBotPlayer() ? "opponent_blocked" : "player_blocked", token);
  } else if (player.IsBotPlayer()) {
    co_await BotBlocked(pause, token);
  } else {
    parts_.settings.PlayerBlockedAnalytics += 1;
    if (IsBoneyardEmpty()) {
      co_await PassTurn(pause, "player_blocked", token);
    } else {
      parts_.contextMessages.ShowMessage("player_boneyard", "");
      // The human draws by hand, so BoneyardState replaces the pause and takes over the turn from
      // here.
      SetState(std::make_shared<BoneyardState>(*this));
    }
  }
}

// The coroutine owns a share of the pause state, so it can still ask the state whether it is
// current after the system has moved on to another one.
engine::Task<> GameplaySystem::PassTurn(std::shared_ptr<State> pause, std::string message,
                                        engine::CancellationToken token) {
  parts_.contextMessages.ShowMessage(message, "");
  co_await engine::Delay(kBlockedPause, token);
  if (!pause->IsCurrent()) co_return;
  // The clock is stopped before NextMove, because NextMove advances currentPlayerId_ and the call
  // would then reach the next seat's clock.
  StopPlayerTimer(currentPlayerId_);
  NextMove();
}

// Shows the boneyard if it holds tiles, lets the bot draw, then either lays the drawn tile or
// passes the turn. The seat is held by reference across several waits, which is why RestartRound
// parks replaced seats instead of destroying them.
engine::Task<> GameplaySystem::BotBlocked(std::shared_ptr<State> pause, engine::CancellationToken token) {
  auto& settings = parts_.settings;
  auto& bot = Bot();
  settings.OpponentBlockedAnalytics += 1;
  if (!IsBoneyardEmpty()) {
    parts_.contextMessages.ShowMessage("opponent_boneyard", "");
    parts_.ui.HideBoneyardPreview();
    parts_.audio.PlayWhooshMain();
    co_await ShowBoneyard(false, token);
  }
  // Kept for the emoji check after the draw: with 5 tiles here, a hand of 7 or more afterwards
  // counts as many pulls.
  auto handBefore = bot.Tiles().size();
  auto stillCurrent = [pause] { return pause->IsCurrent(); };
  // The draw gets the counter's address and a callback that tells whether this turn still stands.
  // An empty result means that the bot has nothing to lay and passes.
  rules::TileRef drawn = co_await bot.DrawFromBoneyard(&settings.OpponentBonesFromBoneyardAnalytics, &boardTiles_,
                                                       deck_.get(), difficultyController_.get(), token, stillCurrent);
  settings.DebugSetOpponentsTiles(bot.Tiles());
  // The panel closes and the preview returns before the check for a superseded turn, so an
  // interrupted draw doesn't leave the boneyard open on the screen.
  parts_.audio.PlayWhooshClose1();
  parts_.ui.ShowBoneyardPreview();
  parts_.tilesController.HideBoneyard();
  // The bot's clock ran out or the round was left behind while it drew: that turn says nothing more.
  if (!pause->IsCurrent()) co_return;
  if (drawn) {
    co_await engine::Delay(kAfterBotDraw, token);
    if (emojiAI_ && bot.Tiles().size() >= handBefore + kManyPulls) emojiAI_->OpponentPullsThresholdReached();
    if (pause->IsCurrent()) co_await BotPlaysDrawnTile(pause, bot, token);
  } else {
    parts_.contextMessages.ShowMessage("opponent_blocked", "");
    co_await engine::Delay(kBlockedPause, token);
    if (emojiAI_) emojiAI_->OpponentBlocked();
    // This tests instead of returning, so the boneyard count and the debug text below are
    // refreshed even when another state took over during the pause.
    if (pause->IsCurrent()) {
      StopPlayerTimer(currentPlayerId_);
      NextMove();
    }
  }
  UpdateBoneyardText();
  settings.DebugSetOpponentsTiles(bot.Tiles());
}

// Lets the bot choose among its tiles after a draw and hands the chosen one to
// TileAddedToTableState. The turn isn't advanced here; the new state takes over with the tile.
engine::Task<> GameplaySystem::BotPlaysDrawnTile(std::shared_ptr<State> pause, opponents::Player& bot,
                                                 engine::CancellationToken token) {
  auto stillCurrent = [pause] { return pause->IsCurrent(); };
  rules::TileRef tile =
      co_await bot.MakeMove(Mode().Mode(), &boardTiles_, difficultyController_.get(), token, stillCurrent);
  if (!tile) co_return;
  // Tweens still moving the tile are stopped before the next state takes charge of it.
  parts_.tilesController.StopTweens(tile);
  StopPlayerTimer(currentPlayerId_);
  SetState(std::make_shared<TileAddedToTableState>(*this, tile));
}

// Outside Block, a tile left in the boneyard means that a blocked seat can still draw, so the
// round isn't stuck. In Block the boneyard is ignored, and two hands without a move are enough
// however many tiles the deck holds.
bool GameplaySystem::CheckIfAllPlayersBlocked() const {
  if (Mode().Mode() != EMode::Block && !IsBoneyardEmpty()) return false;
  const auto& table = parts_.tilesController.Table();
  for (auto& player : players_) {
    if (player->CheckIfMoveAvailable(table)) return false;
  }
  return true;
}

bool GameplaySystem::CheckIfDomino() const {
  for (auto& player : players_) {
    if (player->Tiles().empty()) return true;
  }
  return false;
}

// More than a query: in All Fives it shows the message and marks the winner. The target itself
// counts, so 100 points against a target of 100 end the round. Seats are tested in their stored
// order, and the first to qualify is the one marked. Otherwise an empty hand or a full block ends
// the round.
bool GameplaySystem::CheckForRoundEnd() {
  bool allBlocked = CheckIfAllPlayersBlocked();
  if (Mode().Mode() == EMode::AllFives) {
    for (auto& player : players_) {
      if (player->Points() < Mode().CurrentScoreToWin()) continue;
      parts_.contextMessages.ShowMessage("score_reached", "");
      player->SetAllFivesWinner(true);
      return true;
    }
  }
  return CheckIfDomino() || allBlocked;
}

// The event handler returns at once, and the detached coroutine carries the round change on over
// its pauses.
void GameplaySystem::OnNewRoundEvent() { NewRound().Detach(); }

// Unlike Init, this keeps the seats and the difficulty controller, so the same Player objects go
// on into the next round. The deck has to be made before the tiles controller and the boneyard
// text, since both read it.
engine::Task<> GameplaySystem::NewRound() {
  parts_.settings.MovesCounter = 0;
  parts_.ui.UpdateHardCurrencyCouter(false);
  parts_.ui.SetPlayerName(Human().Id(), parts_.profile.Name());
  co_await engine::Delay(kNewRoundFirstPause, Token());
  round_ += 1;
  co_await engine::Delay(kNewRoundSecondPause, Token());
  ClearBoard();
  InitDeck();
  InitTilesController();
  UpdateBoneyardText();
  parts_.ui.UpdateRound(round_);
  StartGameplaySystem();
}

// Player 1 becomes current again, so a caller that needs the old id must use it first. The picker
// callback is tested because ExitAction unsets it.
void GameplaySystem::ClearBoard() {
  currentPlayerId_ = 1;
  if (parts_.tilesController.OnHidePicker) parts_.tilesController.OnHidePicker();
  parts_.tilesController.Clear();
  if (deck_) deck_->Clear();
}

// The round number is reset before Init, which passes it on to analytics through
// StartGameplaySystem.
void GameplaySystem::OnRematchEvent() {
  parts_.ui.Clear();
  round_ = 1;
  Init();
}

// Deals the current round again from the snapshot that DrawStartingTiles took: the same hands and
// the same starter on a new deck. Nothing happens before a first deal has made a snapshot.
void GameplaySystem::RestartRound() {
  if (!roundSnapshot_) return;
  // The turn that was running is superseded at once: held here, its pending steps find it no longer
  // current and lay, draw and pass nothing on the restored board before the deal's state starts.
  SetState(std::make_shared<PauseState>(*this));
  // Tells the next DrawStartingTiles to skip its deal, because the hands are filled here.
  wasRoundRestarted_ = true;
  // This has to precede ClearBoard, which sets the current player back to 1 and would make the
  // call stop the wrong clock.
  StopPlayerTimer(currentPlayerId_);
  ClearBoard();
  InitDeck();
  RetireSeats();
  players_ = roundSnapshot_->RestoreSeats();
  std::vector<board::Seat*> seats{players_[0].get(), players_[1].get()};
  parts_.tilesController.Clear();
  parts_.tilesController.Init(*deck_, seats, Mode().Mode() == EMode::AllFives, Token());
  parts_.settings.MovesCounter = 0;
  parts_.ui.UpdateHardCurrencyCouter(false);
  if (Mode().Mode() == EMode::AllFives) parts_.ui.HideAllFivePoints();
  // The starter is looked up by id among the restored seats, so the difficulty controller points
  // at a seat in play. Its id also replaces the 1 that ClearBoard set.
  auto& starter = GetPlayer(roundSnapshot_->GetStartingPlayer()->Id());
  difficultyController_->SetPlayerToStart(&starter);
  currentPlayerId_ = starter.Id();
  parts_.ui.SetPlayerName(Human().Id(), parts_.profile.Name());
  DealHand(Human(), 0, roundSnapshot_->GetPlayerHand());
  DealHand(Bot(), 1, roundSnapshot_->GetOpponentHand());
  UpdateBoneyardText();
  parts_.ui.UpdateRound(round_);
  int target = Mode().CurrentScoreToWin();
  parts_.ui.SetPoints(Bot().Id(), Bot().Points(), target, false);
  parts_.ui.SetPoints(Human().Id(), Human().Points(), target, false);
  for (auto& player : players_) {
    player->FlyAndSortTilesInHand(player->Tiles(), Token(), 2, 1, true).Detach();
  }
  parts_.audio.PlayDominoOpen(1);
  FinishRestart(Token()).Detach();
}

// Moves the seats aside instead of destroying them, since a suspended bot turn may still hold a
// reference to one. Init releases them when the next match starts.
void GameplaySystem::RetireSeats() {
  for (auto& player : players_) retiredSeats_.push_back(std::move(player));
  players_.clear();
}

// The seat index picks the hand controller, 0 for the human and 1 for the bot as in InitPlayers.
// The snapshot's values are looked up in the new deck, so the hand holds tiles of the board now in
// play.
void GameplaySystem::DealHand(opponents::Player& player, int seat, const std::vector<rules::TileRef>& values) {
  player.SetHand(parts_.handControllers[seat]);
  player.ClearHand();
  player.AddTilesToHand(parts_.tilesController.GetTiles(*deck_, values));
}

engine::Task<> GameplaySystem::FinishRestart(engine::CancellationToken token) {
  co_await engine::Delay(kRestartBoneyardPause, token);
  parts_.tilesController.SortTileOnBoneyard(*deck_, true);
  StartGameplaySystem();
}

// The summary is gathered first, because the steps after it reset the round number and clear the
// board.
void GameplaySystem::SetMatchSummary(bool isMatchWon, SummaryData::ESummary summaryType, bool roundReported) {
  SummaryData data = GetSummaryData(Human(), parts_.profile, Bot(), round_, Mode().Mode(), Mode().CurrentScoreToWin());
  data.RoundReported = roundReported;
  // Only the end of a match resets the count. After any other summary it stays, so round 3 is
  // followed by round 4.
  if (summaryType == SummaryData::ESummary::MatchEnd) round_ = 1;
  parts_.summary.SetMatchSummary(isMatchWon, std::move(data), summaryType);
  parts_.ui.ClearOnRoundEnd();
  ClearBoard();
}

// Reports a win for the human whatever the points say, and reads both hands and scores before
// SetMatchSummary clears the board.
void GameplaySystem::EndMatchWonByBonus() {
  if (players_.empty()) return;
  auto& human = Human();
  auto& bot = Bot();
  RoundResult result{human.RoundPoints(),
                     bot.RoundPoints(),
                     human.Points(),
                     bot.Points(),
                     "win",
                     static_cast<int>(human.Tiles().size()),
                     static_cast<int>(bot.Tiles().size())};
  parts_.profile.MatchEnd(true, Mode().Mode());
  parts_.analytics.SendGameCompleteUAEvent();
  parts_.analytics.SendEndMatchEvent(result);
  SetMatchSummary(true, SummaryData::ESummary::MatchEnd, true);
}

// The button does nothing in other states, such as a blocked pause or while a tile is being laid.
void GameplaySystem::HomeButtonAction() {
  if (Is<PlayerTurnState>() || Is<OpponentTurnState>() || Is<BoneyardState>()) parts_.ui.ShowExitMatchPopup();
}

// During play the emoji panel has the first claim on the button; the profile screen opens only if
// there is no panel or it declines.
void GameplaySystem::ProfileButtonAction() {
  bool inPlay = Is<TileAddedToTableState>() || Is<PlayerTurnState>() || Is<OpponentTurnState>() ||
                Is<BoneyardState>() || Is<PauseState>();
  if (!inPlay) return;
  if (emojiAI_ && emojiAI_->OpenEmojisPanel()) return;
  if (parts_.screens.profileState) parts_.screens.profileState->Activate();
}

void GameplaySystem::OnExitEvent() { ExitAction().Detach(); }

engine::Task<> GameplaySystem::ExitAction() {
  // A match already left has no seats to report; a second exit request must not fail on them.
  if (players_.empty()) co_return;
  // Read now, because the seats are gone by the time the tournament needs the score.
  int points = Human().Points();
  SetState(std::make_shared<ExitLevelState>(*this));
  co_await engine::Delay(kExitFade, Token());
  CancelMatch();
  // The board is cleared while OnHidePicker is still set, so an open picker is hidden before the
  // callbacks are dropped.
  ClearBoard();
  auto& tiles = parts_.tilesController;
  tiles.OnShowPoints = nullptr;
  tiles.OnHidePoints = nullptr;
  tiles.OnPickerShow = nullptr;
  tiles.OnHidePicker = nullptr;
  parts_.ui.Clear();
  players_.clear();
  round_ = 1;
  if (parts_.settings.IsTournament && parts_.tournament) {
    parts_.tournament->CompleteTournamentMatch(points);
    if (parts_.screens.tournamentsState) parts_.screens.tournamentsState->Activate();
  } else {
    parts_.settings.ShowInterstitialOnBack();
    if (parts_.screens.leave) {
      parts_.screens.leave();
    } else if (parts_.screens.menuState) {
      parts_.screens.menuState->Activate();
    }
  }
}

}  // namespace match
