// The match's lasting objects, made once the saved progress has loaded: the three modes, the
// opponents, the seeded deals, dynamic difficulty, the profile and analytics a match reports to,
// and the match hub that starts each match.
#pragma once

#include <memory>
#include <vector>

#include "app/match/match_profile.hpp"
#include "app/match/match_variables.hpp"
#include "app/services.hpp"
#include "app/themes.hpp"
#include "match/gameplay_settings.hpp"
#include "match/mode.hpp"
#include "opponents/dynamic_difficulty.hpp"
#include "opponents/opponent_data.hpp"
#include "rules/levels.hpp"
#include "services/analytics_handler.hpp"

namespace app {

class MatchHub {
 public:
  MatchHub(Services& services, Themes& themes);

  match::DominoesGameplaySettings& Settings() { return *settings_; }
  MatchProfile& Profile() { return profile_; }
  services::AnalyticsHandler& Analytics() { return *analytics_; }
  opponents::DynamicDifficultyHelper& DynamicDifficulty() { return dynamicDifficulty_; }
  MatchVariables& Variables() { return variables_; }
  // Where opponents' photos come from; empty when they keep their portraits.
  const std::string& PhotoEndpoint() const { return photoEndpoint_; }

 private:
  void LoadOpponents(foundation::RemoteRecords& records);
  void MakeAnalytics(Services& app, Themes& themes);

  MatchVariables& variables_;
  MatchProfile profile_;
  match::DominoesMode draw_;
  match::DominoesMode block_;
  match::DominoesMode allFives_;
  rules::DominoesLevelsData levels_;
  std::vector<std::unique_ptr<opponents::OpponentData>> online_;
  std::vector<std::unique_ptr<opponents::OpponentData>> offline_;
  opponents::DynamicDifficultyHelper dynamicDifficulty_;
  std::unique_ptr<match::DominoesGameplaySettings> settings_;
  std::unique_ptr<services::AnalyticsHandler> analytics_;
  std::string photoEndpoint_;
};

}  // namespace app
