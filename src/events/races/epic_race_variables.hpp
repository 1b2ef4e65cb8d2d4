// The stored and remote values of the epic races, made before the saved progress loads.
#pragma once

#include "events/races/epic_race_data.hpp"
#include "foundation/remote/configurable.hpp"
#include "foundation/remote/records.hpp"
#include "foundation/variables/serializers.hpp"

namespace events {

struct EpicRaceVariables {
  // The race's remote switch is the events hub's, which shows the race's tile by it.
  EpicRaceVariables(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote,
                    const foundation::BoolVariable& active);

  foundation::RecordVariable<EpicRaceData> data;
  foundation::RecordConfigurable<EpicRaceConfiguration> configuration;
  const foundation::BoolVariable& active;
  foundation::IntVariable_Configurable unlockLevel;
  foundation::IntVariable_Configurable ticketsCost;
  foundation::BoolVariable_Configurable adRequired;
  // Races the player has entered: while there is none, the first entry is free.
  foundation::IntVariable racesPlayed;
  // The home tutorials' two steps, the race screen's own, and the news badge of the hub tile.
  foundation::BoolVariable mainTutorial;
  foundation::BoolVariable lastStepTutorial;
  foundation::BoolVariable screenTutorial;
  foundation::BoolVariable showIndicator;
  foundation::BoolVariable startedPopupShown;
};

}  // namespace events
