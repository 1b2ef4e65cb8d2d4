// The epic race: a timed race of the player against four paced opponents around a track of nodes.
// Everything the race knows lives in its stored record, and every "now" is the wall clock's, so a
// restart or time away finds the same race. The opponents' scores are a pure function of the race's
// seed and the time since it began; the player moves only by won matches. The race ends at its
// deadline, however many laps were run; the laps pay as they are completed. A finished race waits in
// Ended until its last popup is claimed, then rests in Cooldown until the next one starts.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.hpp"
#include "events/races/epic_race_variables.hpp"
#include "events/trophies/trophies_system.hpp"
#include "foundation/events/conditions.hpp"
#include "platform/wall_clock.hpp"

namespace events {

// An opponent's score at a moment of its race: the sum of its hourly gains, each its pace strayed
// by a seeded amount, the hour under way counted in part. Never falls as time goes on.
int OpponentScore(uint32_t seed, int opponent, double elapsedSeconds, double pace, double paceChange);

// Players by score, high to low; the lower index first among equals, so the local player leads an
// opponent on the same score.
std::vector<std::pair<int, int>> SortPlayers(const std::vector<int>& scores);

class EpicRacesSystem {
 public:
  static constexpr const char* kTrophy = "epic_race_trophy";
  static constexpr const char* kCurrentTrophy = "epic_race_current";
  static constexpr const char* kUpcomingTrophy = "epic_race_upcoming";

  struct Parts {
    EpicRaceVariables& variables;
    TrophiesSystem& trophies;
    const platform::WallClock& clock;
    // The player's level, for the unlock.
    std::function<int()> level;
    // Four opponents for a new race, drawn from its seed.
    std::function<std::vector<PlayerInfo>(uint32_t seed)> opponents;
    // A fresh seed for each new race.
    std::function<uint32_t()> newSeed;
  };

  explicit EpicRacesSystem(Parts parts);

  // Moves the race on to the clock: starts, ends, rests and starts again as its times pass.
  void Update();

  const EpicRaceData& Data() const { return variables_.data.Value(); }
  // The remote configuration with its values out of range replaced, each logged once.
  const EpicRaceConfiguration& Configuration() const;
  EpicRaceState State() const { return Data().epicRaceState; }
  bool InProgress() const { return State() == EpicRaceState::InProgress; }
  bool IsActive() const { return variables_.active.Value(); }
  bool IsUnlocked() const { return level_() >= variables_.unlockLevel.Value(); }
  int NodesPerLap() const { return Configuration().nodes; }
  // Seconds to the deadline while the race runs, to the next race while it rests; 0 otherwise.
  int64_t SecondsLeft() const;

  const std::vector<std::pair<int, int>>& SortedPlayers() const { return sortedPlayers_; }
  // Zero-based place; 0 with no players.
  int GetPlayerRank(int playerIndex) const;
  int Score(int playerIndex) const;
  int Lap(int playerIndex) const { return LapOf(Score(playerIndex), NodesPerLap()); }

  // Adds nodes to a player and saves at once; each lap the local player completes queues its popup.
  void IncrementPlayerScore(int playerIndex, int value, const std::string& source, bool setLastDisplayedValue);
  // Whether a won match moves the player: the race runs and the player has entered it.
  bool ShouldIncrementScore() const;
  // The player has opened the race screen of this race, and so entered it: later entries are free,
  // and it counts as a race played.
  void MarkScreenOpened();
  void SetLastDisplayedScore(int playerIndex, int score);

  // The popup owed first, if any.
  std::optional<EpicRacePopupData> NextPopup() const;
  // The rewards the first popup offers: a lap's, or the final ones by place; none for RaceEnded.
  ItemEntryArray PopupRewards(const EpicRacePopupData& popup) const;
  // Takes the first popup off the queue and hands back what it pays, once: a second claim of the
  // same popup finds the next one or nothing. A finished race rests once its last popup is taken.
  std::optional<ItemEntryArray> ClaimPopup();

  // Whether the first popup's partner milestone is still to go; it is marked as gone, so a popup
  // shown again (after a restart) sends nothing.
  bool TakePopupMilestone();

  // The running race and the next one, as the trophy cabinet shows them.
  std::vector<TrophyData> ManagedTrophies() const;

  // Raised when a popup is queued (in the frame the record holds it), and on any change of the
  // state or the scores.
  engine::Event<const EpicRacePopupData&> popupQueued;
  engine::Event<> onStateChanged;
  engine::Event<> onPlayersScoresChanged;

 private:
  void StartRace(int64_t now);
  void FollowOpponents(int64_t now);
  void EndRace();
  void Resort();
  void Save();

  EpicRaceVariables& variables_;
  TrophiesSystem& trophies_;
  const platform::WallClock& clock_;
  std::function<int()> level_;
  std::function<std::vector<PlayerInfo>(uint32_t)> opponents_;
  std::function<uint32_t()> newSeed_;
  std::vector<std::pair<int, int>> sortedPlayers_;
  mutable std::string checkedText_;
  mutable EpicRaceConfiguration checked_;
};

// Whether a won match moves the player on: the race's own check, so a race the player has not
// entered is never fed. A record that cannot be read as a running race answers no, with a log line.
class EpicRaceShouldIncrementScoreCondition : public foundation::Condition {
 public:
  explicit EpicRaceShouldIncrementScoreCondition(const EpicRacesSystem& race) : race_(race) {}
  bool IsValid() const override;

 private:
  const EpicRacesSystem& race_;
};

}  // namespace events
