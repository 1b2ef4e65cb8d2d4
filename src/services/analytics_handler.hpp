// The game's own analytics events: a match's and a round's start and end, power-up uses, level-ups,
// profile changes and first-time steps, each built from the match, the player's totals and stocks at
// the moment it is sent. Chosen progress points are also sent to attribution as parameterless events.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/bus/analytics.hpp"
#include "foundation/localization/language.hpp"
#include "foundation/remote/resource.hpp"
#include "services/match_values.hpp"
#include "services/player_totals.hpp"
#include "services/zentrove_extension.hpp"

namespace platform {
class WallClock;
}

namespace services {

// The seven values that close a round or a match. The round's own scores are taken and not sent.
struct RoundResult {
  int playerScore = 0;
  int opponentScore = 0;
  int totalPlayerScore = 0;
  int totalOpponentScore = 0;
  std::string status;  // "win", "lose" or "quit"
  int playerBonesLeft = 0;
  int opponentBonesLeft = 0;
};

struct PlayerStocks {
  const foundation::Resource& coins;
  const foundation::Resource& redrawDominoes;
  const foundation::Resource& removeDomino;
  const foundation::Resource& showDominoes;
  const foundation::Resource& changeDomino;
  const foundation::Resource& hints;
  const foundation::Resource& luckyDraw;
};

// The league and room being played, as the leagues know them; 0 and 0 outside any league.
struct LeagueRoom {
  int leagueId = 0;
  int roomIndex = 0;
};

// "2-01" for league 2, room 0: the digit after the room index is always 1.
std::string RoomText(LeagueRoom room);

struct AnalyticsSources {
  const PlayerTotals& profile;
  PlayerStocks stocks;
  const MatchAnalyticsValues& match;
  // The selected tile and table themes' ids.
  std::function<std::string()> tileTheme;
  std::function<std::string()> tableTheme;
  const foundation::LanguageVariable& currentLanguage;
  std::function<LeagueRoom()> playingRoom;
  // The counter whose values in `progressionEvents` mark a "RoundStarted" attribution event.
  const foundation::IntVariable& currentProgression;
  std::vector<int> progressionEvents;
  std::vector<int> levelEvents;
  const platform::WallClock& clock;
};

class AnalyticsHandler {
 public:
  AnalyticsHandler(foundation::Facade& bus, ZentroveExtension& zentroveExtension, AnalyticsSources sources);

  void SendGameStartEvent();
  void SendStartRoundEvent();
  void SendEndRoundEvent(const RoundResult& result);
  void SendEndMatchEvent(const RoundResult& result);
  // `powerup` is the power-up's name, as "LuckyDraw" or "StealPoints".
  void SendPowerupUsedEvent(std::string_view powerup);
  void SendLevelUpEvent();
  void SendProfileNameChangedEvent();
  // `state` is "success" or "fail".
  void SendProfilePicChangedEvent(const std::string& state);
  void SendResetStatisticsEvent();
  void SendFtueEvent(const std::string& step);

  // Attribution: each sends only when its value is in its list.
  void SendLevelEvent();
  void SendProgressionEvent();
  void SendProgressionCompletedEvent();
  void SendGameCompleteUAEvent();

 private:
  class Builder;

  void Send(const std::string& name, std::vector<foundation::Parameter> parameters);
  void SendAttribution(const std::string& prefix, int value, const std::vector<int>& list);

  foundation::Facade& bus_;
  foundation::CustomAnalyticsShortcuts analytics_;
  ZentroveExtension& zentroveExtension_;
  AnalyticsSources sources_;
};

}  // namespace services
