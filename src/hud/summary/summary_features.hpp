// What the summary asks of the features around it. The leagues, the epic race, the tournaments, the
// bonus-score offer and the free coins each come as a small interface or function that the app may
// leave empty; the summary skips the step of a feature that is absent.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/remote/records.hpp"
#include "foundation/ui/ui_state.hpp"
#include "foundation/variables/serializers.hpp"
#include "match/match_services.hpp"
#include "match/summary_data.hpp"

namespace hud {

// The league the player is ranked in, and the room a league match was played in.
class SummaryLeagues {
 public:
  struct RoomRewards {
    foundation::LeagueReward coins;
    foundation::LeagueReward exp;
  };

  virtual ~SummaryLeagues() = default;
  // Switched on and unlocked for the player.
  virtual bool IsActiveAndUnlocked() const = 0;
  virtual int GetRank() const = 0;
  // The league the rank is counted in; a step into the next one is no fall in the rank.
  virtual int CurrentLeagueIndex() const { return 0; }
  virtual void ResetLeagueAnalytics() = 0;
  // The rewards of the room this match was played in; none outside a league.
  virtual std::optional<RoomRewards> CurrentRoomRewards() const = 0;
};

// The epic race, which a finished match moves on by nodes.
class SummaryEpicRace {
 public:
  virtual ~SummaryEpicRace() = default;
  // Switched on, unlocked at the player's level, and with players to race.
  virtual bool IsRunning() const = 0;
  virtual bool InProgress() const = 0;
  virtual bool ScreenOpened() const = 0;
  // Match points per node, for a won and a lost match.
  virtual foundation::EpicRaceReward Divisors() const = 0;
  virtual void IncrementPlayerScore(int nodes) = 0;
};

// The bonus-score offer, which may turn a round into a won match and then shows the summary again.
class SummaryBonusScore {
 public:
  virtual ~SummaryBonusScore() = default;
  virtual void CheckState(match::SummaryData& data, bool isWon, std::function<void()> activated) = 0;
  // From the reward until the bonus is counted in: the next round waits for it.
  virtual bool PayingOut() const = 0;
};

// A stored flag that lights the events indicator while its feature is active.
struct SummaryIndicator {
  foundation::BoolVariable* flag = nullptr;
  std::function<bool()> active;

  bool Lit() const { return flag && flag->Value() && active && active(); }
};

struct SummaryFeatures {
  SummaryLeagues* leagues = nullptr;
  SummaryEpicRace* epicRace = nullptr;
  match::TournamentMatches* tournaments = nullptr;
  SummaryBonusScore* bonusScore = nullptr;
  std::function<void()> showFreeCoinsOnResultScreen;
  // News of the leagues, the tournaments and the epic race; an absent feature never lights it.
  SummaryIndicator leaguesIndicator, tournamentIndicator, epicRaceIndicator;
  // The screens that a tournament or league match returns to, and the free-coins popup.
  foundation::UIStateBase* tournamentsState = nullptr;
  foundation::UIStateBase* leaguesState = nullptr;
  foundation::UIStateBase* freeCoinsState = nullptr;
};

// Nodes of the epic race for a finished match: its points over the divisor of its result, and none
// for a divisor of 0 or a negative count.
int CalculateEpicRaceNodesReward(int score, bool isMatchWon, const foundation::EpicRaceReward& divisors);

}  // namespace hud
