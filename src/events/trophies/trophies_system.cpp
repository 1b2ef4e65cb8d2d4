#include "events/trophies/trophies_system.hpp"

#include <algorithm>
#include <ranges>

namespace events {

const std::vector<TrophyDefinition>& TrophyDefinitions() {
  static const std::vector<TrophyDefinition> definitions{
      {"tournament_first_place", TrophyKind::Tournament},
      {"tournament_second_place", TrophyKind::Tournament},
      {"tournament_semi", TrophyKind::Tournament},
      {"tournament_quarter", TrophyKind::Tournament},
      {"tournament_not_qualified", TrophyKind::Tournament},
      {"tournament_current", TrophyKind::TournamentCurrent},
      {"tournament_upcoming", TrophyKind::TournamentUpcoming},
      {"epic_race_trophy", TrophyKind::EpicRace},
      {"epic_race_current", TrophyKind::EpicRaceCurrent},
      {"epic_race_upcoming", TrophyKind::EpicRaceUpcoming},
  };
  return definitions;
}

const TrophyDefinition* FindTrophyDefinition(const std::string& trophyName) {
  const auto& definitions = TrophyDefinitions();
  auto found = std::ranges::find(definitions, trophyName, &TrophyDefinition::trophyName);
  return found == definitions.end() ? nullptr : &*found;
}

bool IsTournamentTrophy(TrophyKind kind) {
  return kind == TrophyKind::Tournament || kind == TrophyKind::TournamentCurrent ||
         kind == TrophyKind::TournamentUpcoming;
}

bool IsEpicRaceTrophy(TrophyKind kind) {
  return kind == TrophyKind::EpicRace || kind == TrophyKind::EpicRaceCurrent || kind == TrophyKind::EpicRaceUpcoming;
}

std::vector<TrophyData> FilterDataForTrophyType(int trophyType, const std::vector<TrophyData>& data) {
  if (trophyType != kTournamentTrophies && trophyType != kEpicRaceTrophies) return data;
  const auto belongs = trophyType == kTournamentTrophies ? IsTournamentTrophy : IsEpicRaceTrophy;
  std::vector<TrophyData> kept;
  for (const auto& trophy : data) {
    const auto* definition = FindTrophyDefinition(trophy.trophy);
    if (definition && belongs(definition->kind)) kept.push_back(trophy);
  }
  return kept;
}

TrophiesSystem::TrophiesSystem(foundation::VariableRegistry& registry)
    : trophies_(registry, {"trophies_data", "trophies_data"}, {}),
      trophyType_(registry, {"trophy_type", "trophy_type"}, kTournamentTrophies) {}

void TrophiesSystem::AddTrophy(TrophyData trophy) {
  trophies_.Edit().trophies.push_back(std::move(trophy));
  trophies_.ForceSerialize();
  changed.Invoke();
}

std::vector<TrophyData> TrophiesSystem::ManagedTrophies() const {
  std::vector<TrophyData> managed;
  for (const auto& source : managedSources_) {
    for (auto& trophy : source()) {
      if (FindTrophyDefinition(trophy.trophy)) managed.push_back(std::move(trophy));
    }
  }
  // An insertion sort, which keeps equal timestamps in the order the features gave; the lists are short.
  for (size_t i = 1; i < managed.size(); ++i) {
    for (size_t j = i; j > 0 && managed[j].trophyCustomData.timestamp < managed[j - 1].trophyCustomData.timestamp;
         --j) {
      std::swap(managed[j], managed[j - 1]);
    }
  }
  return managed;
}

std::vector<TrophyData> TrophiesSystem::CabinetTrophies(int trophyType) const {
  auto list = FilterDataForTrophyType(trophyType, Trophies());
  std::ranges::reverse(list);
  std::ranges::copy(FilterDataForTrophyType(trophyType, ManagedTrophies()), std::back_inserter(list));
  return list;
}

}  // namespace events
