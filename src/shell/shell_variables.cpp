/*
 * Gives every value of the shell its key and, for the purely stored ones, the value it starts
 * with; the three configurable ones take the remote config instead.
 */
#include "shell/shell_variables.hpp"

namespace shell {
namespace {
// One string serves as both parts of the identity. A changed key no longer finds what was saved
// under the old one.
foundation::StoredVariable::Identity Stored(std::string key) { return {key, key}; }
}  // namespace

ShellVariables::ShellVariables(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote)
    : retentionTime(registry, Stored("retention_time"), platform::CalendarTime{}),
      retentionDays(registry, Stored("retention_days"), 0),
      firstLoadingScreen(registry, Stored("first_loading_screen"), false),
      sessionCounter(registry, Stored("session_counter"), 0),
      contentBaseUrl(registry, Stored("content_base_url"), std::nullopt),
      firstSessionGameplay(registry, remote, Stored("first_session_gameplay")),
      firstSessionMode(registry, remote, Stored("first_session_mode")),
      firstSessionEnded(registry, Stored("first_session_ended"), false),
      globalLevelCounter(registry, Stored("global_level_counter"), 0),
      ftuePart2_2(registry, Stored("ftue_part2_2"), false),
      settingsTutorial(registry, Stored("settings_tutorial"), false),
      gameModeOrder(registry, remote, Stored("game_mode_order")) {}

}  // namespace shell
