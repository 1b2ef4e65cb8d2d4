/*
 * Runs the epic race as a state machine over one stored record: Locked, InProgress, Ended,
 * Cooldown, then InProgress again. Update moves it by the clock, except that a race leaves Ended
 * only when ClaimPopup takes its last popup. Opponents are not simulated step by step; their
 * scores are computed afresh from the seed and the time elapsed. Changes to scores are followed by
 * Resort, since ranks are read from the sorted copy, and the record is saved before listeners are
 * told.
 */
#include "events/races/epic_races_system.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"

namespace events {
namespace {
constexpr double kHour = 3600.0;

// Spreads every input bit over the whole result, so that neighbouring hours or opponents give
// unrelated draws. The arithmetic wraps at 64 bits, which is well defined for unsigned values. A
// change to these steps would change the opponents' scores in a race already under way.
uint64_t Mix(uint64_t x) {
  x += 0x9e3779b97f4a7c15ull;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

// A number in [0, 1) that only the seed, the opponent and the hour choose.
double Draw(uint32_t seed, int opponent, int hour) {
  // The hour has the low 24 bits, far more than the 720 hours of the longest race need, so it
  // can't run into the opponent's bits. Hour -1 becomes all ones and flips the whole key, which no
  // real hour does.
  const uint64_t key = (uint64_t{seed} << 32) ^ (uint64_t(opponent) << 24) ^ uint64_t(hour);
  // Dropping 11 bits leaves 53, as many as a double holds exactly, so the quotient can't round up
  // to 1.
  return double(Mix(key) >> 11) / double(uint64_t{1} << 53);
}

int64_t Hours(double hours) { return int64_t(std::llround(hours * kHour)); }

// A month at most: longer would run the opponents' pace over ever more hours, and overflow the
// clock's seconds well before that.
constexpr double kLongestHours = 30 * 24;
constexpr int kMostNodes = 100;
// At the limits the sum stays well inside an int: 720 hours at 1000 nodes, times 1.4 for the
// fastest opponent and 2 for the widest stray, is 2,016,000.
constexpr double kFastestPace = 1000;
}  // namespace

EpicRaceConfiguration PlayableConfiguration(const EpicRaceConfiguration& remote) {
  // The built-in values are the record's own member defaults, such as 72 hours and 20 nodes. Each
  // field is judged alone, so one bad value doesn't discard the rest.
  const EpicRaceConfiguration builtIn;
  EpicRaceConfiguration config = remote;
  // Written so that a value that is not a number fails the test too.
  if (!(remote.duration > 0 && remote.duration <= kLongestHours)) {
    engine::log::Warning("EpicRace", "The remote duration {} is out of range; the built-in one is used",
                         remote.duration);
    config.duration = builtIn.duration;
  }
  // Zero is allowed here, unlike for the duration: the next race may then start as soon as the old
  // one is settled.
  if (!(remote.cooldown >= 0 && remote.cooldown <= kLongestHours)) {
    engine::log::Warning("EpicRace", "The remote cooldown {} is out of range; the built-in one is used",
                         remote.cooldown);
    config.cooldown = builtIn.cooldown;
  }
  if (remote.nodes <= 0 || remote.nodes > kMostNodes) {
    engine::log::Warning("EpicRace", "The remote nodes per lap {} are out of range; the built-in count is used",
                         remote.nodes);
    config.nodes = builtIn.nodes;
  }
  // Faster than this, a month of it would no longer fit in a score.
  if (!(remote.opponentsPace <= kFastestPace)) {
    engine::log::Warning("EpicRace", "The remote opponents' pace {} is out of range; the built-in one is used",
                         remote.opponentsPace);
    config.opponentsPace = builtIn.opponentsPace;
  }
  if (!(remote.nodesPaceChange >= 0 && remote.nodesPaceChange <= 1)) {
    engine::log::Warning("EpicRace", "The remote pace change {} is out of range; the built-in one is used",
                         remote.nodesPaceChange);
    config.nodesPaceChange = builtIn.nodesPaceChange;
  }
  return config;
}

// Sums the gain of each hour, so the score depends on nothing but the arguments and never falls as
// time passes. A pace of zero or less leaves the opponent at the start.
int OpponentScore(uint32_t seed, int opponent, double elapsedSeconds, double pace, double paceChange) {
  if (elapsedSeconds <= 0 || pace <= 0) return 0;
  const double hours = elapsedSeconds / kHour;
  const int whole = int(hours);
  // Each opponent keeps a pace of its own for the whole race, and each hour strays from it.
  const double own = pace * (0.6 + 0.8 * Draw(seed, opponent, -1));
  const auto gain = [&](int hour) {
    return std::max(0.0, own * (1.0 + paceChange * (2.0 * Draw(seed, opponent, hour) - 1.0)));
  };
  double total = 0;
  for (int hour = 0; hour < whole; ++hour) total += gain(hour);
  // The running hour counts in proportion: after 9000 seconds, 2.5 hours, hours 0 and 1 count in
  // full and hour 2 by half.
  total += gain(whole) * (hours - whole);
  // The small addition keeps a sum that rounding left just under a whole node from losing that
  // node.
  return int(std::floor(total + 1e-9));
}

// Gives pairs of player and score, best first. On equal scores the lower index leads, so the local
// player wins ties: scores 5, 7, 5 give the order 1, 0, 2.
std::vector<std::pair<int, int>> SortPlayers(const std::vector<int>& scores) {
  std::vector<std::pair<int, int>> sorted;
  for (int i = 0; i < int(scores.size()); ++i) sorted.emplace_back(i, scores[i]);
  std::ranges::sort(sorted, [](const auto& a, const auto& b) {
    return a.second != b.second ? a.second > b.second : a.first < b.first;
  });
  return sorted;
}

EpicRacesSystem::EpicRacesSystem(Parts parts)
    : variables_(parts.variables),
      trophies_(parts.trophies),
      clock_(parts.clock),
      level_(std::move(parts.level)),
      opponents_(std::move(parts.opponents)),
      newSeed_(std::move(parts.newSeed)) {
  // The ranking isn't stored, so it is rebuilt from the record before anyone asks for a rank.
  Resort();
  // The callback holds this object's address, so the system must outlive any call the trophies
  // make to it.
  trophies_.RegisterManagedTrophies([this] { return ManagedTrophies(); });
}

void EpicRacesSystem::Update() {
  const int64_t now = clock_.UnixSeconds();
  const auto& data = Data();
  switch (data.epicRaceState) {
    case EpicRaceState::Locked:
      if (IsActive() && IsUnlocked()) StartRace(now);
      break;
    case EpicRaceState::InProgress:
      // Opponents are brought up to date before the deadline is tested, so a race that ran out
      // while the game was closed ends with their final scores.
      FollowOpponents(now);
      if (now >= data.endTime) EndRace();
      break;
    case EpicRaceState::Ended:
      break;
    case EpicRaceState::Cooldown:
      // The cooldown runs from the deadline, not from the claim. A player who claims after it has
      // passed gets a new race at the next Update.
      if (IsActive() && now >= data.endTime + Hours(Configuration().cooldown)) StartRace(now);
      break;
  }
}

int64_t EpicRacesSystem::SecondsLeft() const {
  const int64_t now = clock_.UnixSeconds();
  const auto& data = Data();
  if (data.epicRaceState == EpicRaceState::InProgress) return std::max<int64_t>(0, data.endTime - now);
  if (data.epicRaceState == EpicRaceState::Cooldown) {
    return std::max<int64_t>(0, data.endTime + Hours(Configuration().cooldown) - now);
  }
  return 0;
}

void EpicRacesSystem::StartRace(int64_t now) {
  auto& data = variables_.data.Edit();
  // Read before the state is overwritten below: only the first race starts from Locked and keeps
  // number 0.
  const bool first = data.epicRaceState == EpicRaceState::Locked;
  data.raceNumber = first ? 0 : data.raceNumber + 1;
  data.seed = newSeed_();
  // The opponents are chosen from the same seed that drives their scores.
  data.players = opponents_(data.seed);
  data.playersScores.assign(kRacePlayers, 0);
  data.playersLastDisplayedScores.assign(kRacePlayers, 0);
  data.lastLapReward = 0;
  data.epicRaceScreenOpened = false;
  data.startTime = now;
  data.endTime = now + Hours(Configuration().duration);
  data.pendingPopups.clear();
  data.epicRaceState = EpicRaceState::InProgress;
  variables_.startedPopupShown.SetValue(false);
  variables_.showIndicator.SetValue(true);
  Save();
  // With all scores at 0 the order is by index, so the local player starts in front.
  Resort();
  engine::log::Info("EpicRace", "Race {} starts", data.raceNumber);
  onStateChanged.Invoke();
}

void EpicRacesSystem::FollowOpponents(int64_t now) {
  auto& data = variables_.data.Edit();
  const auto& config = Configuration();
  // Time stops at the deadline, so a late call adds no nodes past the end of the race.
  const double elapsed = double(std::min(now, data.endTime) - data.startTime);
  bool moved = false;
  // Starts at 1 because index 0 is the local player, whose nodes come through
  // IncrementPlayerScore.
  for (int i = 1; i < int(data.playersScores.size()); ++i) {
    // A clock turned back never takes a node away.
    const int score = OpponentScore(data.seed, i, elapsed, config.opponentsPace, config.nodesPaceChange);
    if (score > data.playersScores[i]) {
      data.playersScores[i] = score;
      moved = true;
    }
  }
  // Update may call this often, and without a new node there is nothing to write or announce.
  if (!moved) return;
  Save();
  Resort();
  onPlayersScoresChanged.Invoke();
}

void EpicRacesSystem::EndRace() {
  const int rank = GetPlayerRank(0);
  auto& data = variables_.data.Edit();
  // Only a player who entered and moved has a place to be paid for.
  const bool placed = data.epicRaceScreenOpened && !data.playersScores.empty() && data.playersScores[0] > 0;
  data.epicRaceState = EpicRaceState::Ended;
  // The popup joins the queue behind any unclaimed laps, so those are shown and paid first. The
  // rank is stored with it and no longer depends on the ranking.
  data.pendingPopups.push_back({placed ? EpicRacePopupState::Win : EpicRacePopupState::RaceEnded, Lap(0), rank});
  if (placed) {
    // The trophy carries the deadline as its time, even when the game was opened days later.
    trophies_.AddTrophy(
        {.trophy = kTrophy,
         .trophyCustomData = {.timestamp = data.endTime, .rank = rank, .laps = Lap(0), .raceNumber = data.raceNumber}});
  }
  variables_.showIndicator.SetValue(true);
  Save();
  engine::log::Info("EpicRace", "Race {} ends, place {}", data.raceNumber, rank + 1);
  popupQueued.Invoke(data.pendingPopups.back());
  onStateChanged.Invoke();
}

// Zero-based. A player missing from the ranking also gets 0, the same as first place, so EndRace
// checks for a moved player before it awards anything.
int EpicRacesSystem::GetPlayerRank(int playerIndex) const {
  for (int i = 0; i < int(sortedPlayers_.size()); ++i) {
    if (sortedPlayers_[i].first == playerIndex) return i;
  }
  return 0;
}

int EpicRacesSystem::Score(int playerIndex) const {
  const auto& scores = Data().playersScores;
  return playerIndex >= 0 && playerIndex < int(scores.size()) ? scores[playerIndex] : 0;
}

void EpicRacesSystem::IncrementPlayerScore(int playerIndex, int value, const std::string& source,
                                           bool setLastDisplayedValue) {
  auto& data = variables_.data.Edit();
  // A race that is not running takes no nodes.
  if (data.epicRaceState != EpicRaceState::InProgress) return;
  if (playerIndex < 0 || playerIndex >= int(data.playersScores.size()) || value <= 0) return;
  const int before = data.playersScores[playerIndex];
  data.playersScores[playerIndex] = before + value;
  if (setLastDisplayedValue && playerIndex < int(data.playersLastDisplayedScores.size())) {
    // The shown score jumps along with the real one, which leaves no difference between them for
    // this gain.
    data.playersLastDisplayedScores[playerIndex] = before + value;
  }
  // Done before the laps are collected, so that each popup carries the rank reached with the new
  // score.
  Resort();
  std::vector<EpicRacePopupData> laps;
  if (playerIndex == 0) {
    // One gain can complete several laps: with 20 nodes per lap, going from 18 to 43 queues laps 1
    // and 2.
    for (int lap = LapOf(before, NodesPerLap()) + 1; lap <= LapOf(before + value, NodesPerLap()); ++lap) {
      laps.push_back({EpicRacePopupState::LapRewards, lap, GetPlayerRank(0)});
      data.lastLapReward = lap;
    }
    data.pendingPopups.insert(data.pendingPopups.end(), laps.begin(), laps.end());
    if (!source.empty()) engine::log::Info("EpicRace", "+{} nodes from {}", value, source);
  }
  Save();
  // The loop runs over its own list, so a listener that claims a popup and shortens the stored
  // queue doesn't disturb it.
  for (const auto& popup : laps) popupQueued.Invoke(popup);
  onPlayersScoresChanged.Invoke();
}

bool EpicRacesSystem::ShouldIncrementScore() const {
  const auto& data = Data();
  // The clock is tested as well as the state, since the race stays InProgress from its deadline
  // until the next Update.
  return data.epicRaceState == EpicRaceState::InProgress && data.epicRaceScreenOpened &&
         clock_.UnixSeconds() < data.endTime;
}

const EpicRaceConfiguration& EpicRacesSystem::Configuration() const {
  const auto& text = variables_.configuration.CurrentText();
  // The check is repeated only when the remote text changes, which also keeps its warnings from
  // being logged on each call. The returned reference is to the cached copy, so a later call may
  // change what it holds.
  if (checkedText_.empty() || text != checkedText_) {
    checked_ = PlayableConfiguration(variables_.configuration.Value());
    checkedText_ = text;
  }
  return checked_;
}

void EpicRacesSystem::MarkScreenOpened() {
  // Only a race still running is entered; one that is over is only looked at.
  if (!InProgress()) return;
  auto& data = variables_.data.Edit();
  // A race counts as played once the player enters it, whether or not it is won.
  if (!data.epicRaceScreenOpened) variables_.racesPlayed.SetValue(variables_.racesPlayed.Value() + 1);
  data.epicRaceScreenOpened = true;
  Save();
  onStateChanged.Invoke();
}

void EpicRacesSystem::SetLastDisplayedScore(int playerIndex, int score) {
  auto& shown = variables_.data.Edit().playersLastDisplayedScores;
  if (playerIndex < 0 || playerIndex >= int(shown.size())) return;
  shown[playerIndex] = score;
  Save();
}

// Looks without taking: the same popup is returned until ClaimPopup removes it.
std::optional<EpicRacePopupData> EpicRacesSystem::NextPopup() const {
  const auto& popups = Data().pendingPopups;
  if (popups.empty()) return std::nullopt;
  return popups.front();
}

// Rewards are looked up in the configuration of the moment and aren't stored with the popup. A
// race ended without a place gives an empty list.
ItemEntryArray EpicRacesSystem::PopupRewards(const EpicRacePopupData& popup) const {
  switch (popup.state) {
    case EpicRacePopupState::LapRewards:
      return Configuration().lapRewards;
    case EpicRacePopupState::Win:
      return Configuration().finalRewards.ForPlace(popup.rank);
    case EpicRacePopupState::RaceEnded:
      break;
  }
  return {};
}

std::optional<ItemEntryArray> EpicRacesSystem::ClaimPopup() {
  auto& data = variables_.data.Edit();
  if (data.pendingPopups.empty()) return std::nullopt;
  // Copied before the erase, which would leave a reference pointing at another popup or at
  // nothing.
  const EpicRacePopupData popup = data.pendingPopups.front();
  data.pendingPopups.erase(data.pendingPopups.begin());
  // Only the last popup of an ended race opens the cooldown; a lap claimed during the race leaves
  // the state alone.
  const bool rests = data.epicRaceState == EpicRaceState::Ended && data.pendingPopups.empty();
  if (rests) data.epicRaceState = EpicRaceState::Cooldown;
  Save();
  if (rests) onStateChanged.Invoke();
  // The popup is already gone from the saved record, so the caller has to pay what is returned
  // here: a second call gives the next popup or none. No value means nothing was queued, while an
  // empty list means a popup without a prize.
  return PopupRewards(popup);
}

// True once for each popup, and the saved flag keeps that so after a restart. It looks at the
// front of the queue, so it has to be called before ClaimPopup removes that popup.
bool EpicRacesSystem::TakePopupMilestone() {
  auto& popups = variables_.data.Edit().pendingPopups;
  if (popups.empty() || popups.front().milestoneSent) return false;
  popups.front().milestoneSent = true;
  Save();
  return true;
}

// Built anew at each request from the race itself: the running race and the next one to come.
// Before the first race, or with the event switched off, there are none.
std::vector<TrophyData> EpicRacesSystem::ManagedTrophies() const {
  const auto& data = Data();
  std::vector<TrophyData> managed;
  if (!IsActive()) return managed;
  if (data.epicRaceState == EpicRaceState::InProgress) {
    managed.push_back(
        {.trophy = kCurrentTrophy,
         .trophyCustomData = {
             .timestamp = data.startTime, .rank = GetPlayerRank(0), .laps = Lap(0), .raceNumber = data.raceNumber}});
  }
  if (data.epicRaceState != EpicRaceState::Locked) {
    const int next = data.raceNumber + 1;
    managed.push_back(
        {.trophy = kUpcomingTrophy,
         .trophyCustomData = {.timestamp = data.endTime + Hours(Configuration().cooldown), .raceNumber = next}});
  }
  return managed;
}

// Needed after every change to the scores, or GetPlayerRank would answer from the old order.
void EpicRacesSystem::Resort() { sortedPlayers_ = SortPlayers(Data().playersScores); }

// The record is written in the frame it changes, popups and scores together.
void EpicRacesSystem::Save() { variables_.data.ForceSerialize(); }

bool EpicRaceShouldIncrementScoreCondition::IsValid() const {
  const auto& data = race_.Data();
  // The sizes matter only while a race runs; in the other states ShouldIncrementScore already
  // refuses, and a record that has had no race holds empty lists.
  if (data.epicRaceState == EpicRaceState::InProgress &&
      (data.playersScores.size() != size_t(kRacePlayers) ||
       data.playersLastDisplayedScores.size() != size_t(kRacePlayers))) {
    engine::log::Error("EpicRace", "The race record holds {} scores for {} players; no node is given",
                       data.playersScores.size(), kRacePlayers);
    return false;
  }
  return race_.ShouldIncrementScore();
}

}  // namespace events
