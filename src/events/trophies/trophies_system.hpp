// The trophies that the player wins in tournaments and epic races, kept in the order won, and the
// trophies that those features are running now or will run next. The cabinet shows one kind of
// them at a time, chosen by the stored trophy type.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/event.hpp"
#include "foundation/variables/serializers.hpp"

namespace events {

enum class TrophyKind {
  Tournament,
  TournamentCurrent,
  TournamentUpcoming,
  EpicRace,
  EpicRaceCurrent,
  EpicRaceUpcoming
};

struct TrophyDefinition {
  std::string trophyName;
  TrophyKind kind;
};

// What a trophy records of the event that gave it.
struct TrophyCustomData {
  int64_t timestamp = 0;  // Unix seconds: when it was won, or when the managed one starts
  int rank = 0;           // zero-based place
  int laps = 0;           // epic races
  int raceNumber = 0;     // epic races: the race's number from 0, which chooses its cup
  std::string tournamentName;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TrophyCustomData, timestamp, rank, laps, raceNumber, tournamentName)

struct TrophyData {
  std::string trophy;  // its definition's name
  TrophyCustomData trophyCustomData;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TrophyData, trophy, trophyCustomData)

struct TrophiesData {
  std::vector<TrophyData> trophies;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TrophiesData, trophies)

// The stored trophy type that chooses what the cabinet shows.
enum TrophyType : int { kTournamentTrophies = 0, kEpicRaceTrophies = 1 };

// The definitions every trophy names. A name not listed has no definition.
const std::vector<TrophyDefinition>& TrophyDefinitions();
const TrophyDefinition* FindTrophyDefinition(const std::string& trophyName);
bool IsTournamentTrophy(TrophyKind kind);
bool IsEpicRaceTrophy(TrophyKind kind);

// Keeps only the trophies of the type: tournaments for 0, epic races for 1, every one for any other
// value. Under a type of 0 or 1 a trophy without a definition is dropped.
std::vector<TrophyData> FilterDataForTrophyType(int trophyType, const std::vector<TrophyData>& data);

class TrophiesSystem {
 public:
  using ManagedTrophiesSource = std::function<std::vector<TrophyData>()>;

  explicit TrophiesSystem(foundation::VariableRegistry& registry);

  // Appends a won trophy; it is saved with the frame.
  void AddTrophy(TrophyData trophy);
  const std::vector<TrophyData>& Trophies() const { return trophies_.Value().trophies; }

  // A feature's running and upcoming trophies, asked for whenever the cabinet fills.
  void RegisterManagedTrophies(ManagedTrophiesSource source) { managedSources_.push_back(std::move(source)); }
  // Every registered feature's trophies, without those that name no definition, by timestamp.
  std::vector<TrophyData> ManagedTrophies() const;

  // The cabinet's list: the stored trophies of the type, newest first, then its managed ones.
  std::vector<TrophyData> CabinetTrophies(int trophyType) const;

  foundation::IntVariable& TrophyType() { return trophyType_; }
  const foundation::IntVariable& TrophyType() const { return trophyType_; }

  // Raised after a trophy is added.
  engine::Event<> changed;

 private:
  foundation::RecordVariable<TrophiesData> trophies_;
  foundation::IntVariable trophyType_;
  std::vector<ManagedTrophiesSource> managedSources_;
};

}  // namespace events
