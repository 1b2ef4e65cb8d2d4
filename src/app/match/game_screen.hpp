// The match screen and everything a match shows: the board, the HUD around it, the matchmaking
// screen that opens every match, the summaries and the match's popups, the touch input and the
// controller that runs the match. Home starts a match here; the match's end leads back home.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/match/match_hub.hpp"
#include "board/hud_themes_handler.hpp"
#include "engine/scene/camera.hpp"
#include "hud/context_messages.hpp"
#include "match/gameplay_system.hpp"
#include "match/popups/match_popups.hpp"
#include "opponents/emoji/emoji_helper.hpp"
#include "opponents/emoji/emoji_item.hpp"
#include "rules/game_mode.hpp"
#include "widgets/kit.hpp"

namespace hud {
class LevelUIController;
class DominoesSummaryController;
}  // namespace hud

namespace match {
class DominoesMatchMakingScreen;
class DominoesInput;
}  // namespace match

namespace board {
class DominoesTilesController;
}

namespace app {

class Services;
class EmojiReplies;
class ProgressScreens;
class Themes;

class GameScreen {
 public:
  GameScreen(Services& services, ProgressScreens& progress, Themes& themes, widgets::Kit& kit, engine::Node& canvas,
             engine::Camera& camera);
  ~GameScreen();

  // A mode chosen on home, to be played online or not.
  void Play(rules::EMode mode, bool online, bool withRules = true);
  // An online match in a league's room, played to the room's target score.
  void PlayLeague(rules::EMode mode, const match::LeagueRoomData& room);
  // A tournament's match: online, without the rules popup.
  void PlayTournament(rules::EMode mode);
  // A match that an event has set up on the hub and opens through the game manager; it ends on
  // the event's own screens, as others end on home.
  void PlayEventMatch(const std::vector<const foundation::UIStateBase*>& returnScreens);
  // The mode and online flag of the last match.
  std::pair<rules::EMode, bool> CurrentMode();
  // The back key during a match.
  void Back();
  MatchHub& Hub() { return *hub_; }
  // Whether a won match's summary shows now.
  bool AtWonMatchSummary() const;
  // The driver's view of the running match.
  nlohmann::json Report() const;
  // The match hub, for the screens that open a match or tell its rules.
  match::DominoesGameplaySettings& Settings() const { return hub_->Settings(); }

 private:
  struct Parts;

  void BuildBoard(engine::Node& root);
  void BuildHud(engine::Node& root);
  void BuildController(engine::Node& root);
  void BuildEmoji();
  engine::Task<> DressTable();
  engine::Task<> DressPicture(board::EHudElement element, engine::Image& image);
  void SendEmoji(opponents::EmojiItem::EmojiType type, opponents::EmojiItem::EmojiIcon icon,
                 opponents::EmojiItem::EmojiText text);
  void BuildSummary(engine::Node& canvas);
  void BuildPopups(engine::Node& canvas);
  void AddRestartRound(match::ExitMatchPopup popup);
  void BuildMatchmaking(engine::Node& canvas);
  void StartMatchmaking();
  bool SummaryShowing() const;

  Services& services_;
  ProgressScreens& progress_;
  Themes& themes_;
  widgets::Kit& kit_;
  engine::Camera& camera_;
  std::unique_ptr<MatchHub> hub_;
  std::unique_ptr<Parts> parts_;
  bool matchRequested_ = false;
  std::vector<const foundation::UIStateBase*> eventScreens_;
  bool matchRunning_ = false;
  engine::Subscription stateChanges_;
  engine::Subscription avatarClicks_;
};

}  // namespace app
