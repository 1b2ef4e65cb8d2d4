// The leagues: a simulated competition in which the player's rank among a league's players follows
// from the player's total experience and worsens while no experience is gained. The handler answers
// every question about them: whether they are on and unlocked, which leagues the player sees, the
// current league and room, the rank with its penalty for idle hours, and the league and room of the
// match being played. It registers the warnings of the penalty that fire while the app is away.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/routines.hpp"
#include "events/leagues/leagues_variables.hpp"
#include "foundation/events/game_event.hpp"
#include "foundation/localization/localizer.hpp"
#include "foundation/notifications/local_notif_system.hpp"
#include "platform/wall_clock.hpp"
#include "profile/exp_handler.hpp"

namespace events {

// A league and a room within it, by the league's id and the room's index.
struct LeagueRoomRef {
  int leagueId = 0;
  int roomIndex = 0;
};

class LeaguesHandler : public engine::Trackable {
 public:
  // How long after start-up the news of a new league is settled.
  static constexpr double kNewLeagueCheckSeconds = 0.5;

  struct Parts {
    LeaguesVariables& variables;
    const profile::ExpHandler& exp;
    // When experience was last gained, which the experience handler writes on every gain.
    foundation::DateTimeVariable& lastGainedXp;
    // The last rank change to show: positive when the rank improved.
    foundation::IntVariable& latestRankDifference;
    foundation::LocalNotifSystem& notifications;
    const foundation::Localizer& localizer;
    const platform::WallClock& clock;
    engine::Routines& routines;
    // Draws the player counts shown on screen; a source of the leagues' own.
    engine::Random& random;
    foundation::SimpleEvent& onSystemsInitialized;
  };

  explicit LeaguesHandler(Parts parts);

  const LeaguesData& Data() const { return variables_.config.Value(); }
  int UnlockLevel() const { return Data().unlock_level; }
  bool IsActive() const { return Data().active; }
  // At the unlock level, or earlier once the home tutorial has introduced them.
  bool IsUnlocked() const;
  bool IsExistingLeaguePlayer() const { return variables_.leaguesMainTutorial.Value(); }
  std::vector<LeagueData> AvailableLeagues() const;
  int TotalLeaguesCount() const;
  int RankDifference() const { return latestRankDifference_.Value(); }
  int PlayingLeague() const { return variables_.playingLeagueId.Value(); }
  int PlayingRoom() const { return variables_.playingLeagueRoomId.Value(); }
  int64_t BrenikMultiplier() const;

  // The first league with a room still ahead of the player, or the one before it when the player has
  // reached none of its rooms, or the last available league when every room is reached; 0 with none.
  int GetCurrentLeagueIndex() const;
  const LeagueData* GetCurrentLeagueData() const { return GetLeagueData(GetCurrentLeagueIndex()); }
  const LeagueData* GetNextLeagueData() const;
  // None for an index outside the record.
  const LeagueData* GetLeagueData(int index) const;
  // The highest room of the current league that the player's level has reached, else its last room.
  const LeagueRoomData* GetCurrentRoomData() const;
  const LeagueRoomData* GetPlayingRoomData() const;
  static int GetMinLevelForRoom(const LeagueRoomData& room) { return room.min_level; }
  std::optional<LeagueRoomRef> IsNewRoomUnlocked(int level) const;
  // The player count a league shows, drawn once a run from [players, players × 1.05].
  int DisplayPlayers(const LeagueData& league);

  // The rank now, the penalty for the idle hours since the last experience gain included.
  int GetRank() const;
  // The rank in the current league as if idle that many hours; 0 with no league at all.
  int GetRank(bool includePenalty, int hoursOfInactivity) const;
  // The rank formula over a league of `players`: last place at the first room's total experience,
  // first place at 95 % of the next league's, the penalty fraction added on top; within 1..players.
  // Experience below the first room's total is last place too.
  int GetRank(float players, int xp, int activeFirstRoomXp, int nextFirstRoomXp, bool includePenalty,
              int hoursOfInactivity) const;
  // The summed per cent of the steps reached after that many idle hours, as a fraction.
  float GetPenalty(double totalHours) const;
  int GetTotalRanksLost() const;
  // Whole hours since experience was last gained; never negative.
  int HoursOfInactivity() const;

  void StartLeagueGame(int leagueId, int roomId);
  void ResetLeagueAnalytics() { StartLeagueGame(0, 0); }
  // The warning of the penalty after `hours` away, or none when the rank would not change.
  std::optional<foundation::ManagedLocalNotification> DailyPenaltyNotification(int hours) const;

  // The start-up steps, run when the main systems are up.
  void OnSystemsInitialized();
  void RecalculatePlayersPerLeague();
  void CheckIfNewLeagueUnlocked();

 private:
  void SetupPenaltyNotifications();

  LeaguesVariables& variables_;
  const profile::ExpHandler& exp_;
  foundation::DateTimeVariable& lastGainedXp_;
  foundation::IntVariable& latestRankDifference_;
  foundation::LocalNotifSystem& notifications_;
  const foundation::Localizer& localizer_;
  const platform::WallClock& clock_;
  engine::Routines& routines_;
  engine::Random& random_;
  // The factor of each league's shown player count, by league id, drawn once a run.
  std::map<int, float> displayFactors_;
  // Leagues whose next league begins too close above them, told of once.
  mutable std::set<int> narrowSpansLogged_;
  engine::Subscription systemsInitialized_;
};

}  // namespace events
