#include "events/leagues/leagues_handler.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.hpp"

namespace events {
namespace {

constexpr int kSecondsPerHour = 3600;
// A stored last-gain time in this year or before is the default of a new install.
constexpr int kLastDefaultYear = 2023;
// With no league above, the rank runs out this many levels past the league's last room.
constexpr int kLevelsPastLastRoom = 5;
constexpr float kMaxDisplayFactor = 1.05f;

}  // namespace

LeaguesHandler::LeaguesHandler(Parts parts)
    : variables_(parts.variables),
      exp_(parts.exp),
      lastGainedXp_(parts.lastGainedXp),
      latestRankDifference_(parts.latestRankDifference),
      notifications_(parts.notifications),
      localizer_(parts.localizer),
      clock_(parts.clock),
      routines_(parts.routines),
      random_(parts.random),
      systemsInitialized_(parts.onSystemsInitialized.Subscribe([this] { OnSystemsInitialized(); })) {}

bool LeaguesHandler::IsUnlocked() const {
  return exp_.PlayerLevel() >= UnlockLevel() || variables_.leaguesMainTutorial.Value();
}

std::vector<LeagueData> LeaguesHandler::AvailableLeagues() const {
  std::vector<LeagueData> available;
  for (const auto& league : Data().leagues) {
    if (league.display_level <= exp_.PlayerLevel()) available.push_back(league);
  }
  return available;
}

int LeaguesHandler::TotalLeaguesCount() const {
  const int level = exp_.PlayerLevel();
  return static_cast<int>(std::ranges::count_if(
      Data().leagues, [level](const LeagueData& league) { return league.display_level <= level; }));
}

int64_t LeaguesHandler::BrenikMultiplier() const {
  const auto* room = IsActive() ? GetCurrentRoomData() : nullptr;
  return room ? room->brenik_multiplier_casual : 1;
}

int LeaguesHandler::GetCurrentLeagueIndex() const {
  const int level = exp_.PlayerLevel();
  const int count = TotalLeaguesCount();
  int counter = 0;
  for (int i = 0; i < count; ++i) {
    const auto& rooms = Data().leagues[i].rooms;
    auto ahead = [level](const LeagueRoomData& room) { return room.min_level > level; };
    if (std::ranges::all_of(rooms, ahead)) return std::max(counter - 1, 0);
    if (std::ranges::any_of(rooms, ahead)) return counter;
    ++counter;
  }
  return std::max(std::min(counter, count - 1), 0);
}

const LeagueData* LeaguesHandler::GetLeagueData(int index) const {
  const auto& leagues = Data().leagues;
  if (index < 0 || index >= static_cast<int>(leagues.size())) return nullptr;
  return &leagues[index];
}

const LeagueData* LeaguesHandler::GetNextLeagueData() const {
  const int next = GetCurrentLeagueIndex() + 1;
  return next < TotalLeaguesCount() ? GetLeagueData(next) : nullptr;
}

const LeagueRoomData* LeaguesHandler::GetCurrentRoomData() const {
  const auto* league = GetCurrentLeagueData();
  if (!league || league->rooms.empty()) return nullptr;
  for (auto room = league->rooms.rbegin(); room != league->rooms.rend(); ++room) {
    if (room->min_level <= exp_.PlayerLevel()) return &*room;
  }
  return &league->rooms.back();
}

const LeagueRoomData* LeaguesHandler::GetPlayingRoomData() const {
  const int count = TotalLeaguesCount();
  for (int i = 0; i < count; ++i) {
    const auto& league = Data().leagues[i];
    if (league.id != PlayingLeague()) continue;
    const int room = PlayingRoom();
    return room >= 0 && room < static_cast<int>(league.rooms.size()) ? &league.rooms[room] : nullptr;
  }
  return nullptr;
}

std::optional<LeagueRoomRef> LeaguesHandler::IsNewRoomUnlocked(int level) const {
  if (!IsActive()) return std::nullopt;
  for (const auto& league : AvailableLeagues()) {
    for (size_t k = 0; k < league.rooms.size(); ++k) {
      if (league.rooms[k].min_level == level) return LeagueRoomRef{league.id, static_cast<int>(k)};
    }
  }
  return std::nullopt;
}

int LeaguesHandler::DisplayPlayers(const LeagueData& league) {
  auto factor = displayFactors_.find(league.id);
  // A league unlocked or fetched after start-up draws its count the first time it is asked for.
  if (factor == displayFactors_.end())
    factor = displayFactors_.emplace(league.id, random_.Range(1.0f, kMaxDisplayFactor)).first;
  return static_cast<int>(std::min(static_cast<double>(league.players) * factor->second,
                                   static_cast<double>(std::numeric_limits<int>::max())));
}

void LeaguesHandler::RecalculatePlayersPerLeague() {
  displayFactors_.clear();
  for (const auto& league : AvailableLeagues()) DisplayPlayers(league);
}

int LeaguesHandler::HoursOfInactivity() const {
  const int64_t idle = clock_.UnixSeconds() - platform::FromCalendar(lastGainedXp_.Value());
  return idle > 0 ? static_cast<int>(idle / kSecondsPerHour) : 0;
}

int LeaguesHandler::GetRank() const { return GetRank(true, HoursOfInactivity()); }

int LeaguesHandler::GetRank(bool includePenalty, int hoursOfInactivity) const {
  const auto* league = GetCurrentLeagueData();
  if (!league || league->rooms.empty()) return 0;
  const int first = league->rooms.front().min_level;
  const int firstXp = exp_.TotalXpForLevel(first - 1);
  const int pastLastRoom = league->rooms.back().min_level + kLevelsPastLastRoom;
  const auto* next = GetNextLeagueData();
  int nextFirst = next && !next->rooms.empty() ? next->rooms.front().min_level : pastLastRoom;
  // The rank runs from last to first over the span up to 95 % of the next league's first room: a
  // next league that begins no higher leaves no span, and the rank would leap from last to first.
  if (0.95f * static_cast<float>(exp_.TotalXpForLevel(nextFirst - 1)) <= static_cast<float>(firstXp)) {
    if (narrowSpansLogged_.insert(league->id).second) {
      engine::log::Warning("Leagues", "League {} leaves no span before the next league; its rank runs to level {}",
                           league->id, pastLastRoom);
    }
    nextFirst = pastLastRoom;
  }
  return GetRank(static_cast<float>(league->players), exp_.TotalXP(), firstXp, exp_.TotalXpForLevel(nextFirst - 1),
                 includePenalty, hoursOfInactivity);
}

int LeaguesHandler::GetRank(float players, int xp, int activeFirstRoomXp, int nextFirstRoomXp, bool includePenalty,
                            int hoursOfInactivity) const {
  const float p = players;
  const float d = static_cast<float>(xp - activeFirstRoomXp);
  const float a = 0.95f * static_cast<float>(nextFirstRoomXp) - static_cast<float>(activeFirstRoomXp);
  const float k = 1 - p / 10;
  float r = p;
  // Below the first room's total the curve would turn and rank the player first: it is last place.
  if (d > 0) {
    r = ((p * p / 10 - 1.9f * p) * d + a * p * k) / ((-1 - 0.8f * p) * d + a * k);
    // At the curve's pole no rank can be read: the last place stands, as just before it.
    if (!std::isfinite(r)) r = p;
  }
  if (r < 1) r = 1;
  if (includePenalty) r += r * GetPenalty(hoursOfInactivity);
  r = std::max(std::min(r, p), 1.0f);
  return static_cast<int>(r);
}

float LeaguesHandler::GetPenalty(double totalHours) const {
  // Summed wide: many large steps cannot wrap round to a negative penalty.
  int64_t percent = 0;
  for (const auto& step : Data().penalties) {
    if (step.hours <= totalHours) percent += step.penalty;
  }
  return static_cast<float>(percent) / 100;
}

int LeaguesHandler::GetTotalRanksLost() const {
  const int hours = HoursOfInactivity();
  return GetRank(true, hours) - GetRank(false, hours);
}

void LeaguesHandler::StartLeagueGame(int leagueId, int roomId) {
  variables_.playingLeagueId.SetValue(leagueId);
  variables_.playingLeagueRoomId.SetValue(roomId);
}

std::optional<foundation::ManagedLocalNotification> LeaguesHandler::DailyPenaltyNotification(int hours) const {
  // A player the leagues are not open to has no rank to lose.
  if (!IsActive() || !IsUnlocked()) return std::nullopt;
  const int with = GetRank(true, hours);
  const int without = GetRank(false, hours);
  if (hours == 0 || with == without) return std::nullopt;
  return foundation::ManagedLocalNotification{
      .title = localizer_.Text("notification_daily_penalty_title"),
      .message = localizer_.Text("notification_daily_penalty_description", with - without, with),
      .delay = hours * kSecondsPerHour,
      .data = ""};
}

void LeaguesHandler::SetupPenaltyNotifications() {
  for (int hours : Data().penalty_notification_delays) {
    notifications_.AddManagedNotification([this, hours] { return DailyPenaltyNotification(hours); });
  }
}

void LeaguesHandler::OnSystemsInitialized() {
  // A new player starts with no idle time.
  if (lastGainedXp_.Value().year <= kLastDefaultYear) lastGainedXp_.SetValue(clock_.Utc());
  // A loss shows as a negative change.
  latestRankDifference_.SetValue(-GetTotalRanksLost());
  ResetLeagueAnalytics();
  if (IsActive()) SetupPenaltyNotifications();
  RecalculatePlayersPerLeague();
  CheckIfNewLeagueUnlocked();
}

void LeaguesHandler::CheckIfNewLeagueUnlocked() {
  routines_.After(*this, kNewLeagueCheckSeconds, [this] {
    const int index = GetCurrentLeagueIndex();
    variables_.newLeaguePlayed.SetValue(variables_.newLeaguePlayed.Value() &&
                                        index == variables_.unlockedLeagueId.Value());
    variables_.unlockedLeagueId.SetValue(index);
  });
}

}  // namespace events
