/*
 * Ties the race's values to their keys: the progress is stored only, while the configuration,
 * unlock level, ticket cost and ad switch also follow the remote configuration.
 */
#include "events/races/epic_race_variables.hpp"

namespace events {
namespace {
foundation::StoredVariable::Identity Stored(const char* key) { return {key, key}; }
}  // namespace

// The active switch is kept by reference, not copied, so its owner must outlive this object, and a
// change made there is seen here at once.
EpicRaceVariables::EpicRaceVariables(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote,
                                     const foundation::BoolVariable& active)
    : data(registry, Stored("epic_race_data"), {}),
      configuration(registry, remote, Stored("epic_race_configuration")),
      active(active),
      unlockLevel(registry, remote, Stored("epic_race_unlock_level")),
      ticketsCost(registry, remote, Stored("epic_races_tickets_cost")),
      adRequired(registry, remote, Stored("epic_races_ad_required")),
      racesPlayed(registry, Stored("epic_races_played"), 0),
      mainTutorial(registry, Stored("epic_race_main_tutorial"), false),
      lastStepTutorial(registry, Stored("epic_race_last_step_tutorial"), false),
      screenTutorial(registry, Stored("epic_race_screen_tutorial"), false),
      showIndicator(registry, Stored("epic_race_indicator"), false),
      startedPopupShown(registry, Stored("epic_race_started_popup_shown"), false) {}

}  // namespace events
