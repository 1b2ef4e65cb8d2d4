/*
 * Builds a match and passes the turn from seat to seat. Init prepares the difficulty, deck, seats,
 * board and interface in that order, then StartGameplaySystem opens the round with BeginState.
 * DrawStartingTiles fills the hands and takes the snapshot that a restart restores. From then on
 * NextMove closes each turn with either the end of the round or a turn state for the next seat.
 * Clicks go to whichever state is current, in detached coroutines that keep that state alive. The
 * deck, the seats and the current player's id are shared by all these steps.
 */
#include "match/gameplay_system.hpp"

#include "board/hand_view.hpp"
#include "board/tile.hpp"
#include "board/tiles_controller.hpp"
#include "engine/core/log.hpp"
#include "engine/task/frame_loop.hpp"
#include "foundation/sound/audio_controller.hpp"
#include "match/gameplay_settings.hpp"
#include "match/states/begin_state.hpp"
#include "match/states/opponent_turn_state.hpp"
#include "match/states/player_turn_state.hpp"
#include "match/states/round_end_state.hpp"
#include "opponents/bot_player.hpp"
#include "opponents/difficulty_controller.hpp"
#include "opponents/opponent_data.hpp"
#include "opponents/player.hpp"
#include "rules/levels.hpp"

namespace match {

namespace {
// The ids must run from 1 without gaps in seat order, because IncreaseCurrentPlayerId counts up
// and wraps at the number of seats.
constexpr int kHumanId = 1;
constexpr int kBotId = 2;
constexpr int kHandSize = 7;
// The deal: hands fly in over two seconds after one, and the round opens once they have landed.
constexpr float kDealFlightSeconds = 2;
constexpr float kDealFlightDelay = 1;
constexpr auto kAfterDeal = std::chrono::milliseconds(1500);
// For an opponent whose tuning names no difficulty record: an honest deal and honest draws.
const foundation::GameData kFairDifficulty{
    .firstDraw = 0.5f, .opponentDifficulty = 1, .boneyardLuckinessPlayer = 0, .boneyardLuckinessOpponent = 0};
}  // namespace

// The board tiles take the controller from the member, as the parameter has been moved from;
// parts_ must therefore be declared before boardTiles_.
GameplaySystem::GameplaySystem(GameplayParts parts) : parts_(std::move(parts)), boardTiles_(parts_.tilesController) {}

GameplaySystem::~GameplaySystem() = default;

const DominoesMode& GameplaySystem::Mode() const { return parts_.settings.CurrentMode(); }
bool GameplaySystem::IsGameplay() const { return parts_.isGameplayActive.Value(); }
bool GameplaySystem::AddDominoScore() const { return parts_.dominoScore.Value(); }
bool GameplaySystem::IsOnlineMatch() const { return parts_.settings.IsOnline(); }

// The handlers capture this, so they may live only while the system does; OnFSMDisabled drops them
// all together.
void GameplaySystem::OnFSMEnabled() {
  parts_.isGameplayActive.SetValue(true);
  auto& events = parts_.events;
  subscriptions_.Add(events.newRoundEvent.Subscribe([this] { OnNewRoundEvent(); }));
  subscriptions_.Add(events.rematchEvent.Subscribe([this] { OnRematchEvent(); }));
  subscriptions_.Add(events.onExitMatchEvent.Subscribe([this] { OnExitEvent(); }));
  subscriptions_.Add(events.onAdditionalTime.Subscribe([this] { AddTime(); }));
  subscriptions_.Add(events.onRestartRoundEvent.Subscribe([this] { RestartRound(); }));
}

void GameplaySystem::OnFSMDisabled() {
  parts_.isGameplayActive.SetValue(false);
  subscriptions_.Clear();
}

// Starts a whole match and also serves a rematch, so it resets whatever an earlier match may have
// left: time scale, counters, callbacks and seats.
void GameplaySystem::Init() {
  isAutoplay_ = false;
  parts_.clock.SetTimeScale(1);
  auto& settings = parts_.settings;
  if (settings.IsTournament && parts_.tournament) parts_.tournament->StartTournamentMatch();
  parts_.events.onMatchStartLogEvent.Invoke();
  parts_.analytics.SendGameStartEvent();
  parts_.audio.PlayGameplayMusic();
  settings.MatchStart = settings.Now();
  settings.DestroyDominoUsed = settings.MovesCounter = settings.GoldenTileUsed = settings.BonusScoreUsed = 0;
  parts_.profile.ResetRoundRewardsCounter();
  // Without a factory there is no emoji partner, and the code that uses it tests for null.
  emojiAI_ = parts_.makeEmoji ? parts_.makeEmoji() : nullptr;
  parts_.ui.HideUI();
  parts_.tilesController.OnTileClicked = [this](rules::TileRef tile, bool isDragging) {
    OnTileClicked(std::move(tile), isDragging);
  };
  players_.clear();
  // Seats parked by restarts are kept until here and released together with those of the previous
  // match.
  retiredSeats_.clear();
  InitDifficultyController();
  // The deck and the seats have to exist before the tiles controller is built from them, and the
  // interface needs the deck's count. The round starts last, when all of them are ready.
  InitDeck();
  InitPlayers();
  InitTilesController();
  InitUiController();
  UpdateBoneyardText();
  StartGameplaySystem();
}

void GameplaySystem::InitDifficultyController() {
  auto& opponent = parts_.settings.CurrentOpponent();
  if (auto* difficulty = opponent.Difficulty()) {
    difficultyController_ =
        std::make_unique<opponents::DifficultyController>(*difficulty, opponent.AiLevels(), parts_.random);
  } else {
    // The fair record has static storage, so it outlives the controller even if that keeps a
    // reference to it.
    difficultyController_ =
        std::make_unique<opponents::DifficultyController>(kFairDifficulty, opponent.AiLevels(), parts_.random);
  }
}

// Makes a new Deck instead of refilling the old one, so whoever still shares the previous pointer
// keeps an unchanged object.
void GameplaySystem::InitDeck() { deck_ = std::make_shared<rules::Deck>(parts_.random); }

// Appends to players_, which must be empty, and adds the human before the bot so that ids 1 and 2
// match the seat order.
void GameplaySystem::InitPlayers() {
  int target = Mode().CurrentScoreToWin();
  auto human = std::make_shared<opponents::Player>(kHumanId);
  human->SetHand(parts_.handControllers[0]);
  parts_.ui.InitPlayerPanel(kHumanId, parts_.profile.Name(), parts_.profile.AvatarSprite(), [this] { Timeout(); });
  players_.push_back(human);
  parts_.ui.SetPoints(kHumanId, 0, target, false);

  auto& opponent = parts_.settings.CurrentOpponent();
  auto bot = std::make_shared<opponents::BotPlayer>(kBotId, &opponent, parts_.random, &parts_.audio);
  bot->SetHand(parts_.handControllers[1]);
  // The clocks end differently: when the bot's runs out the turn simply moves on, while the
  // human's goes through Timeout and its screen.
  parts_.ui.InitPlayerPanel(kBotId, opponent.OpponentName(), opponent.OpponentAvatar(), [this] { NextMove(); });
  players_.push_back(bot);
  parts_.ui.SetPoints(kBotId, 0, target, false);
}

void GameplaySystem::InitTilesController() {
  std::vector<board::Seat*> seats;
  for (auto& player : players_) seats.push_back(player.get());
  bool isAllFives = Mode().Mode() == EMode::AllFives;
  try {
    parts_.tilesController.Init(*deck_, seats, isAllFives, Token());
  } catch (const std::exception& error) {
    engine::log::Warning("Gameplay", "Building the board failed, trying once more: {}", error.what());
    // The second attempt gets a new token, so it doesn't share one with anything the failed
    // attempt started. If it throws as well, the exception reaches the caller.
    CreateCancelationToken();
    parts_.tilesController.Init(*deck_, seats, isAllFives, Token());
  }
}

void GameplaySystem::InitUiController() {
  auto& ui = parts_.ui;
  auto& tiles = parts_.tilesController;
  ui.Init(*this, Mode().CurrentScoreToWin(), deck_->TilesInDeckCount(), Token());
  // The points callbacks are cleared for every mode first, or a Draw match played after an All
  // Fives one would go on showing points.
  tiles.OnShowPoints = nullptr;
  tiles.OnHidePoints = nullptr;
  tiles.OnPickerShow = [&ui](const std::vector<board::TilePicker>& pickers) { ui.ShowPicker(pickers); };
  tiles.OnHidePicker = [&ui] { ui.HidePicker(); };
  if (Mode().Mode() != EMode::AllFives) return;
  tiles.OnShowPoints = [&ui](const std::vector<rules::AllFivesPoints>& points) { ui.ShowAllFivePoints(points); };
  tiles.OnHidePoints = [&ui] { ui.HideAllFivePoints(); };
}

// The common end of Init, NewRound and FinishRestart. The round number must be final by now, since
// analytics copies it. BeginState is set last, so it finds the round's time and counters in place.
void GameplaySystem::StartGameplaySystem() {
  auto& settings = parts_.settings;
  settings.CurrentRoundAnalytics = round_;
  settings.RoundStart = settings.Now();
  parts_.profile.RoundStart();
  parts_.analytics.SendProgressionEvent();
  settings.FirePerformanceMonitorMatchStartedEvent();
  settings.ClearExtraPowerupCounters();
  SetState(std::make_shared<BeginState>(*this));
}

// Fills both hands from a seeded level or at random, names the starter, and waits for the deal
// before it fades the human's tiles.
engine::Task<> GameplaySystem::DrawStartingTiles() {
  // After a restart the hands are already dealt. The flag is cleared at once, so the next round
  // gets a normal deal.
  if (wasRoundRestarted_) {
    wasRoundRestarted_ = false;
    co_return;
  }
  auto& settings = parts_.settings;
  settings.CurrentSeedAnalytics.clear();
  int aiLevel = 3;
  const rules::LevelData* level = settings.GetLevelData(parts_.profile.GamesPlayed() + 1, aiLevel, false);
  // A level forced by an event wins over the one that came with the deal, seeded or not.
  if (settings.ForcedAiLevel) aiLevel = *settings.ForcedAiLevel;
  settings.AiLevelAnalytics = aiLevel;
  difficultyController_->SetAiLevel(aiLevel);
  if (level) {
    // A label already set by GetLevelData, such as "special_hand", is kept; the seed itself is
    // reported only when there is none.
    if (settings.CurrentSeedAnalytics.empty()) settings.CurrentSeedAnalytics = level->seed;
    Human().AddTilesToHand(parts_.tilesController.GetTiles(*deck_, level->playerTiles));
    Bot().AddTilesToHand(parts_.tilesController.GetTiles(*deck_, level->opponentTiles));
    // A seeded level fixes who starts, while a random deal leaves it to the difficulty controller.
    // Either way a starter must be set here, because it is dereferenced below.
    difficultyController_->SetPlayerToStart(level->playerFirstDraw ? &Human() : &Bot());
  } else {
    settings.CurrentSeedAnalytics = "random";
    for (auto& player : players_) player->AddTilesToHand(parts_.tilesController.DrawTilesFromDeck(*deck_, kHandSize));
    difficultyController_->FirstDraw(Human(), Bot());
  }
  for (auto& player : players_) {
    // The flights run detached, so both hands move together while the setup below goes on.
    player->FlyAndSortTilesInHand(player->Tiles(), Token(), kDealFlightSeconds, kDealFlightDelay, false).Detach();
  }
  parts_.audio.PlayDominoOpen(1);
  // Runs after both hands have taken their tiles, so the boneyard and its count reflect what is
  // left in the deck.
  parts_.tilesController.SortTileOnBoneyard(*deck_, true);
  UpdateBoneyardText();
  auto& starter = *difficultyController_->PlayerToStartRound();
  settings.IsPlayerStartingRoundAnalytics = !starter.IsBotPlayer();
  parts_.analytics.SendStartRoundEvent();
  parts_.ui.DebugSetLevelSeed(settings.CurrentSeedAnalytics);
  settings.DebugSetOpponentsTiles(Bot().Tiles());
  // Taken once the hands and the starter are settled and before anyone moves, so that a restart
  // returns to exactly this deal.
  roundSnapshot_ = std::make_unique<RoundSnapshot>(Human(), Bot(), deck_, starter.Id());
  co_await engine::Delay(kAfterDeal, Token());
  Human().FadeOutTiles();
}

// There is no return after Fatal, so an unknown id must end there; callers can rely on getting a
// valid reference.
opponents::Player& GameplaySystem::GetPlayer(int playerId) const {
  for (auto& player : players_) {
    if (player->Id() == playerId) return *player;
  }
  engine::log::Fatal("Gameplay", "No player with that id");
}

opponents::Player& GameplaySystem::Human() const {
  for (auto& player : players_) {
    if (!player->IsBotPlayer()) return *player;
  }
  engine::log::Fatal("Gameplay", "The match has no human seat");
}

opponents::Player& GameplaySystem::Bot() const {
  for (auto& player : players_) {
    if (player->IsBotPlayer()) return *player;
  }
  engine::log::Fatal("Gameplay", "The match has no bot seat");
}

// Every finished turn comes through here, passes included. The end of the round is checked before
// the id advances, so when a round ends currentPlayerId_ still names the seat that moved last.
void GameplaySystem::NextMove() {
  if (IsOnlineMatch()) StopAllClocks();
  if (CheckForRoundEnd()) {
    SetState(std::make_shared<RoundEndState>(*this));
    return;
  }
  IncreaseCurrentPlayerId();
  parts_.settings.MovesCounter += 1;
  if (GetPlayer(currentPlayerId_).IsBotPlayer()) {
    SetState(std::make_shared<OpponentTurnState>(*this));
  } else {
    SetState(std::make_shared<PlayerTurnState>(*this, false));
  }
}

// With two seats the id goes from 1 to 2, then to 3, which exceeds the count and becomes 1.
void GameplaySystem::IncreaseCurrentPlayerId() {
  currentPlayerId_ += 1;
  if (static_cast<int>(players_.size()) < currentPlayerId_) currentPlayerId_ = 1;
}

// Runs the registered timer callbacks first and then stops the panel clock of each seat, not just
// the current one.
void GameplaySystem::StopAllClocks() {
  for (auto& callback : TimerEnd) callback();
  for (auto& player : players_) parts_.ui.StopPlayerTimer(player->Id());
}

// Clocks run only in online matches. The test sits here so that callers, AddTime among them,
// needn't make it.
void GameplaySystem::StartPlayerTimer(int playerId) {
  if (IsOnlineMatch()) parts_.ui.StartPlayerTimer(playerId);
}

void GameplaySystem::StopPlayerTimer(int playerId) { parts_.ui.StopPlayerTimer(playerId); }

void GameplaySystem::AddTime() { StartPlayerTimer(currentPlayerId_); }

// Doesn't pass the turn itself: it stops the clocks and leaves the rest to the timeout screen, if
// one is set.
void GameplaySystem::Timeout() {
  if (IsOnlineMatch()) StopAllClocks();
  if (parts_.screens.timeoutState) parts_.screens.timeoutState->Activate();
}

// A click without a current state is dropped. The handle lets the detached coroutine find out
// later whether this system still exists.
void GameplaySystem::OnTileClicked(rules::TileRef tile, bool isDragging) {
  if (!CurrentState()) return;
  Forward(engine::Handle<GameplaySystem>(this), CurrentStatePtr(), std::move(tile), isDragging).Detach();
}

void GameplaySystem::OnPickerUsed(rules::TileRef tile, rules::EDirection direction) {
  // The picker's handle goes first, even when no state is left to receive the choice.
  parts_.tilesController.KillPickerHandle();
  if (!CurrentState()) return;
  ForwardPicker(CurrentStatePtr(), std::move(tile), direction).Detach();
}

// Touches the system only through the handle, which is tested after the wait because the system
// may be gone by then. The shared pointer keeps the state alive until it has dealt with the click.
engine::Task<> GameplaySystem::Forward(engine::Handle<GameplaySystem> self, std::shared_ptr<State> state,
                                       rules::TileRef tile, bool isDragging) {
  co_await state->TileClicked(tile, isDragging);
  // Whatever state took it, a tile dragged and not laid goes back to its place in the hand.
  if (self && isDragging) self->SnapBackToHand(tile);
}

// A tile that has left the human's hand was laid and stays where it is. One still in the hand is
// dropped back only if it lies more than 0.001 from its start, so a tile that a state has already
// returned isn't moved again.
void GameplaySystem::SnapBackToHand(const rules::TileRef& tile) {
  if (players_.empty()) return;
  const auto& hand = Human().Tiles();
  if (std::find(hand.begin(), hand.end(), tile) == hand.end()) return;
  auto* view = parts_.tilesController.TileOf(*tile);
  if (view && glm::distance(view->GetNode().WorldPosition(), view->StartPos()) > 1e-3f) view->DropTile();
}

engine::Task<> GameplaySystem::ForwardPicker(std::shared_ptr<State> state, rules::TileRef tile, rules::EDirection dir) {
  co_await state->PickerUsed(std::move(tile), dir);
}

// The interface learns whose turn it is before the tiles appear, and the caller resumes once the
// boneyard has been shown.
engine::Task<> GameplaySystem::ShowBoneyard(bool isPlayerTurn, engine::CancellationToken token) {
  parts_.ui.SetBoneyard(isPlayerTurn);
  co_await parts_.tilesController.ShowBoneyard(isPlayerTurn, deck_->GetTiles(), token);
}

std::vector<rules::TileRef> GameplaySystem::GetTilesOnBoneyard() const {
  return parts_.tilesController.GetTilesOnBoneyard(*deck_);
}

void GameplaySystem::RemoveTileFromDeck(const rules::TileRef& tile) { deck_->RemoveTileFromDeck(tile); }
// Like its neighbours this reads deck_ without a test, so InitDeck must have run.
bool GameplaySystem::IsBoneyardEmpty() const { return deck_->TilesInDeckCount() == 0; }
void GameplaySystem::UpdateBoneyardText() { parts_.ui.UpdateBoneyard(deck_->TilesInDeckCount()); }

void GameplaySystem::DropTileDuringStateChange() {
  for (auto& player : players_) player->DropTile();
}

}  // namespace match
