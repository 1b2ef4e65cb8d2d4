// The one controller of a match. It builds the match, starts and deals each round, passes the turn,
// runs the online turn clocks, forwards touches to the current state, decides when a round is over
// and moves the match from round to round until it is won, lost or left. The states call back into
// it; the board, the HUD and the services around it are handed in.
#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/clock.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "foundation/events/game_event.hpp"
#include "foundation/remote/configurable.hpp"
#include "foundation/ui/ui_state.hpp"
#include "foundation/variables/value_types.hpp"
#include "match/board_tiles.hpp"
#include "match/level_ui.hpp"
#include "match/match_services.hpp"
#include "match/powerup.hpp"
#include "match/round_snapshot.hpp"
#include "match/state_machine.hpp"
#include "rules/deck.hpp"

namespace foundation {
class AudioController;
class HapticController;
}  // namespace foundation

namespace board {
class DominoesTilesController;
class HandView;
}  // namespace board

namespace opponents {
class Player;
class DifficultyController;
}  // namespace opponents

namespace match {

class DominoesGameplaySettings;
class DominoesMode;

// The match's own events, raised by the HUD, the summary and the debug menu.
struct MatchEvents {
  foundation::SimpleEvent newRoundEvent;
  foundation::SimpleEvent rematchEvent;
  foundation::SimpleEvent onMatchStartLogEvent;
  foundation::SimpleEvent onExitMatchEvent;
  foundation::SimpleEvent onAdditionalTime;
  foundation::SimpleEvent onRestartRoundEvent;
  foundation::SimpleEvent onPowerupUsed;
  foundation::SimpleEvent onGameplayStartedSubscriptions;
  foundation::SimpleEvent debugWin;
  foundation::SimpleEvent debugLose;
  foundation::IntEvent debugPlayerPoints;
  foundation::IntEvent debugOpponentPoints;
};

// Where the match goes when it is left or timed out.
struct MatchScreens {
  foundation::UIStateBase* menuState = nullptr;
  foundation::UIStateBase* timeoutState = nullptr;
  foundation::UIStateBase* profileState = nullptr;
  foundation::UIStateBase* tournamentsState = nullptr;
  // Leaves for the menu through the game manager, which sends a match that an event started back to
  // that event; without it the menu opens.
  std::function<void()> leave;
};

// Everything the controller is handed; all of it outlives the match.
struct GameplayParts {
  engine::Random& random;
  engine::Clock& clock;
  engine::Input& input;
  DominoesGameplaySettings& settings;
  board::DominoesTilesController& tilesController;
  std::array<board::HandView*, 2> handControllers{};  // the human's, then the bot's
  LevelUi& ui;
  ContextMessages& contextMessages;
  SummaryScreens& summary;
  PlayerProfile& profile;
  services::AnalyticsHandler& analytics;
  foundation::AudioController& audio;
  foundation::HapticController& haptics;
  foundation::BoolVariable& isGameplayActive;
  const foundation::BoolVariable_Configurable& dominoScore;
  MatchEvents& events;
  MatchScreens screens;
  TutorialSteps* tutorial = nullptr;
  TournamentMatches* tournament = nullptr;
  // Makes the emoji replies of each new match; none means a match without emoji.
  std::function<std::unique_ptr<EmojiReactions>()> makeEmoji;
};

class GameplaySystem : public StateMachine {
 public:
  using PlayerPtr = std::shared_ptr<opponents::Player>;

  explicit GameplaySystem(GameplayParts parts);
  ~GameplaySystem() override;

  // Building a match and its rounds.
  void Init();
  void StartGameplaySystem();
  engine::Task<> DrawStartingTiles();

  // Turns.
  void NextMove();
  void IncreaseCurrentPlayerId();
  opponents::Player& GetPlayer(int playerId) const;
  opponents::Player& Human() const;
  opponents::Player& Bot() const;
  bool IsOnlineMatch() const;

  // Turn clocks of an online match.
  void StartPlayerTimer(int playerId);
  void StopPlayerTimer(int playerId);
  void Timeout();
  void AddTime();

  // Input from the board and the picker, handed to the current state.
  void OnTileClicked(rules::TileRef tile, bool isDragging);
  void OnPickerUsed(rules::TileRef tile, rules::EDirection direction);

  // The boneyard.
  engine::Task<> ShowBoneyard(bool isPlayerTurn, engine::CancellationToken token);
  std::vector<rules::TileRef> GetTilesOnBoneyard() const;
  void RemoveTileFromDeck(const rules::TileRef& tile);
  bool IsBoneyardEmpty() const;
  void UpdateBoneyardText();

  // Blocking and the end of rounds.
  // The blocked flow of the current player, asked for by `caller`; a caller that is no longer the
  // current state, or whose player can move after all, is ignored.
  engine::Task<> PlayerBlocked(const State& caller, engine::CancellationToken token);
  bool CheckIfAllPlayersBlocked() const;
  bool CheckIfDomino() const;
  bool CheckForRoundEnd();

  // From round to round.
  void OnNewRoundEvent();
  engine::Task<> NewRound();
  void ClearBoard();
  void OnRematchEvent();
  void RestartRound();
  void SetMatchSummary(bool isMatchWon, SummaryData::ESummary summaryType, bool roundReported = false);
  // A bonus on the round summary lifted the player to the target: the match is counted as played and
  // won, and reported, and its summary replaces the round's; the round itself was counted already.
  void EndMatchWonByBonus();
  void HomeButtonAction();
  void ProfileButtonAction();
  void OnExitEvent();
  engine::Task<> ExitAction();

  // Power-ups. A paid power-up goes to the current state; it answers whether it took effect, and only
  // then is it marked on the bar and reported. One that cannot act now is refused before payment.
  bool CanUsePowerup(EPowerup powerup) const;
  engine::Task<bool> UsePowerup(EPowerup powerup, bool highCPM);
  // Deals both hands anew for a redraw: the install's first one, or a well-paid one.
  void FirstRedrawUse(bool highCpm);
  // The golden-tile offer has gone: a turn left with nothing to play is blocked.
  void GoldenTileDispose();

  // A tile of the human let go away from its slot and not laid goes back there.
  void SnapBackToHand(const rules::TileRef& tile);
  // Drops a tile being dragged when a screen opens over the match.
  void DropTileDuringStateChange();

  const DominoesMode& Mode() const;
  DominoesGameplaySettings& CurrentGameplaySettings() const { return parts_.settings; }
  board::DominoesTilesController& TilesController() const { return parts_.tilesController; }
  LevelUi& UIController() const { return parts_.ui; }
  ContextMessages& ContextMessagesController() const { return parts_.contextMessages; }
  PlayerProfile& Profile() const { return parts_.profile; }
  services::AnalyticsHandler& AnalyticsHandler() const { return parts_.analytics; }
  foundation::AudioController& AudioController() const { return parts_.audio; }
  foundation::HapticController& HapticController() const { return parts_.haptics; }
  TutorialSteps* TutorialController() const { return parts_.tutorial; }
  opponents::DifficultyController& DifficultyController() const { return *difficultyController_; }
  EmojiReactions* EmojiAI() const { return emojiAI_.get(); }
  BoardTiles& SeatsBoard() { return boardTiles_; }
  engine::Random& Random() const { return parts_.random; }
  MatchEvents& Events() const { return parts_.events; }
  const std::vector<PlayerPtr>& Players() const { return players_; }
  rules::Deck& Deck() const { return *deck_; }
  bool IsGameplay() const;
  bool AddDominoScore() const;
  int CurrentPlayerId() const { return currentPlayerId_; }
  void SetCurrentPlayerId(int id) { currentPlayerId_ = id; }
  int Round() const { return round_; }
  bool IsAutoplay() const { return isAutoplay_; }

  // Other components add a callback here to hear when the online clocks stop.
  std::vector<std::function<void()>> TimerEnd;

 protected:
  void EnableMultiTouch() override { parts_.input.SetMultiTouch(true); }
  void OnFSMEnabled() override;
  void OnFSMDisabled() override;

 private:
  void InitDifficultyController();
  void InitDeck();
  void InitPlayers();
  void InitTilesController();
  void InitUiController();
  void StopAllClocks();
  engine::Task<> PassTurn(std::shared_ptr<State> pause, std::string message, engine::CancellationToken token);
  engine::Task<> BotBlocked(std::shared_ptr<State> pause, engine::CancellationToken token);
  engine::Task<> BotPlaysDrawnTile(std::shared_ptr<State> pause, opponents::Player& bot,
                                   engine::CancellationToken token);
  // Seats replaced by a restart stay alive for the match: a superseded flow still holds them (and the
  // board its seat list) across its wait, then finds its state no longer current.
  void RetireSeats();
  void DealHand(opponents::Player& player, int seat, const std::vector<rules::TileRef>& values);
  engine::Task<> FinishRestart(engine::CancellationToken token);
  static engine::Task<> Forward(engine::Handle<GameplaySystem> self, std::shared_ptr<State> state, rules::TileRef tile,
                                bool isDragging);
  engine::Task<bool> Dispatch(std::shared_ptr<State> state, EPowerup powerup, bool highCPM);
  static engine::Task<> DisposeGoldenTile(engine::Handle<GameplaySystem> self);
  static engine::Task<> ForwardPicker(std::shared_ptr<State> state, rules::TileRef tile, rules::EDirection dir);

  GameplayParts parts_;
  BoardTiles boardTiles_;
  engine::Subscriptions subscriptions_;
  std::vector<PlayerPtr> players_;
  std::vector<PlayerPtr> retiredSeats_;
  std::shared_ptr<rules::Deck> deck_;
  int currentPlayerId_ = 0;
  int round_ = 1;
  std::unique_ptr<opponents::DifficultyController> difficultyController_;
  std::unique_ptr<EmojiReactions> emojiAI_;
  std::unique_ptr<RoundSnapshot> roundSnapshot_;
  bool wasRoundRestarted_ = false;
  bool isAutoplay_ = false;
};

}  // namespace match
