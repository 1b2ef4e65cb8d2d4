// The records of an epic race: the stored race the player is in (its state, its five players and
// their scores, the popups it still owes), and the remote configuration that shapes every race.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace events {

enum class EpicRaceState { Locked = 0, InProgress = 1, Ended = 2, Cooldown = 3 };

// Why the race popup opens: a lap was completed, or the race ended with or without a prize.
enum class EpicRacePopupState { LapRewards = 0, Win = 1, RaceEnded = 2 };

struct PlayerInfo {
  std::string name;
  std::string photo;  // the opponent portrait's number
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PlayerInfo, name, photo)

// One popup the race owes the player. It stays queued in the stored race until it is claimed, so
// a game closed before the claim shows it again.
struct EpicRacePopupData {
  EpicRacePopupState state = EpicRacePopupState::LapRewards;
  int lap = 0;   // the completed lap, from 1
  int rank = 0;  // zero-based place
  // Its partner milestone went out when it first opened; a popup shown again sends none.
  bool milestoneSent = false;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EpicRacePopupData, state, lap, rank, milestoneSent)

inline constexpr int kRacePlayers = 5;

struct EpicRaceData {
  EpicRaceState epicRaceState = EpicRaceState::Locked;
  // The four opponents, players 1 to 4; the local player is 0 and has no entry.
  std::vector<PlayerInfo> players;
  // In nodes since the race began, index 0 the local player.
  std::vector<int> playersScores;
  std::vector<int> playersLastDisplayedScores;
  int lastLapReward = 0;
  bool epicRaceScreenOpened = false;
  // The opponents' scores follow from the seed and the time since the start alone.
  uint32_t seed = 0;
  int64_t startTime = 0;  // Unix seconds
  int64_t endTime = 0;    // the deadline, Unix seconds
  // Counts the races from 0; the cups and the theme prizes follow it.
  int raceNumber = 0;
  std::vector<EpicRacePopupData> pendingPopups;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EpicRaceData, epicRaceState, players, playersScores,
                                                playersLastDisplayedScores, lastLapReward, epicRaceScreenOpened, seed,
                                                startTime, endTime, raceNumber, pendingPopups)

// A count of an item; an entry with no item is coins.
struct EpicRaceItemEntry {
  std::string item;
  int amount = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EpicRaceItemEntry, item, amount)
using ItemEntryArray = std::vector<EpicRaceItemEntry>;

struct EpicRaceFinalRewards {
  ItemEntryArray firstPlaceRewards;
  ItemEntryArray secondPlaceRewards;
  ItemEntryArray thirdPlaceRewards;

  // The third list serves every place from the third down.
  const ItemEntryArray& ForPlace(int rank) const {
    return rank <= 0 ? firstPlaceRewards : rank == 1 ? secondPlaceRewards : thirdPlaceRewards;
  }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EpicRaceFinalRewards, firstPlaceRewards, secondPlaceRewards,
                                                thirdPlaceRewards)

struct EpicRaceConfiguration {
  double duration = 72;  // hours a race runs
  double cooldown = 12;  // hours from a race's deadline to the next race
  int nodes = 20;        // nodes per lap: the track's node count
  // Nodes an opponent gains in an hour on average, and how far each hour strays from it (a share
  // of the pace either way).
  double opponentsPace = 1.0;
  double nodesPaceChange = 0.5;
  std::string track = "meadow";
  ItemEntryArray lapRewards;
  EpicRaceFinalRewards finalRewards;
  bool sendZentroveMilestones = true;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EpicRaceConfiguration, duration, cooldown, nodes, opponentsPace,
                                                nodesPaceChange, track, lapRewards, finalRewards,
                                                sendZentroveMilestones)

// The configuration as a race can run it: a remote value out of range takes the built-in one, with
// a log line.
EpicRaceConfiguration PlayableConfiguration(const EpicRaceConfiguration& remote);

// A score's lap and its node on the lap; a lap of no nodes leaves both at 0.
inline int LapOf(int score, int nodesPerLap) { return nodesPerLap > 0 ? score / nodesPerLap : 0; }
inline int NodeOf(int score, int nodesPerLap) { return nodesPerLap > 0 ? score % nodesPerLap : 0; }

}  // namespace events
