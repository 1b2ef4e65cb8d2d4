// The stored and remote values of the app's shell: the start-up's counts, the first-session flow's
// flags, the modes menu's tutorials and tuning. Made before the saved progress loads.
#pragma once

#include "foundation/remote/configurable.hpp"
#include "foundation/remote/records.hpp"
#include "foundation/variables/serializers.hpp"

namespace shell {

struct ShellVariables {
  ShellVariables(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote);

  // Start-up.
  foundation::DateTimeVariable retentionTime;
  foundation::IntVariable retentionDays;
  foundation::BoolVariable firstLoadingScreen;
  foundation::IntVariable sessionCounter;
  foundation::StringVariable contentBaseUrl;
  // The first session and the levels played.
  foundation::BoolVariable_Configurable firstSessionGameplay;
  foundation::IntVariable_Configurable firstSessionMode;
  foundation::BoolVariable firstSessionEnded;
  foundation::IntVariable globalLevelCounter;
  // The modes menu's tutorials. The second-part one's switch and its flag that the summary sets
  // are the app's: `MatchVariables::ftuePart2Enabled` and `Settings::ftuePart2Completed`.
  foundation::BoolVariable ftuePart2_2;
  foundation::BoolVariable settingsTutorial;
  foundation::StringArrayVariable_Configurable gameModeOrder;
};

}  // namespace shell
