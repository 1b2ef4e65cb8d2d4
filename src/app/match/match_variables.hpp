// The stored and remote values that a match reads and writes, made before the saved progress loads
// so that their saved copies are read too.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "foundation/remote/configurable.hpp"
#include "foundation/remote/records.hpp"
#include "foundation/remote/remote_records.hpp"
#include "foundation/variables/serializers.hpp"
#include "match/gameplay_settings.hpp"
#include "opponents/dynamic_difficulty.hpp"

namespace app {

struct ModeVariables {
  ModeVariables(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote, const std::string& prefix);

  foundation::IntArrayVariable_Configurable scoresToWin;
  foundation::IntVariable_Configurable scoreIndex;
};

struct MatchVariables {
  MatchVariables(foundation::VariableRegistry& registry, foundation::RemoteConfig& remote,
                 foundation::RemoteRecords& records);

  match::SettingsVariables Settings();
  // The display time of each context message, stored under the message's key.
  std::vector<const foundation::IntVariable*> MessageTimes() const;

  ModeVariables draw;
  ModeVariables block;
  ModeVariables allFives;
  foundation::OnboardingVariable_Configurable allFivesOnboarding;
  foundation::OnboardingVariable_Configurable drawOnboarding;
  foundation::OnboardingVariable_Configurable blockOnboarding;
  foundation::IntVariable_Configurable gameModeRulesShow;
  foundation::IntVariable allFivesRulesPopup;
  foundation::IntVariable drawRulesPopup;
  foundation::IntVariable blockRulesPopup;
  foundation::BoolVariable firstLuckyDraw;
  foundation::BoolVariable firstRedrawDominoes;
  foundation::BoolVariable_Configurable doubleTapEnabled;
  foundation::StringVariable opponentsTiles;
  foundation::BoolVariable_Configurable backHomeInterstitial;
  foundation::BoolVariable_Configurable boneyardMaxLuck;
  foundation::BoolVariable_Configurable redrawInSecondTurnEnabled;
  foundation::BoolVariable_Configurable dominoScore;
  foundation::BoolVariable_Configurable dynamicBoardEnabled;
  foundation::BoolVariable_Configurable dynamicDifficultyEnabled;
  foundation::IntVariable_Configurable turnSeconds;
  foundation::BoolVariable isGameplayActive;
  foundation::BoolVariable allFivesAdditionalTutorial;
  foundation::BoolVariable hints;
  foundation::BoolVariable scoreHints;
  foundation::BoolVariable firstMatchmakingScreen;
  foundation::BoolVariable_Configurable emojisEnabled;
  foundation::BoolVariable_Configurable isRestartRoundActive;
  opponents::DynamicDifficultyVariables dynamicDifficulty;
  // The summaries': the first round end reported, the league rank when a summary first showed and
  // its move since, and the switch and games played of the second first-time flow.
  foundation::BoolVariable firstRoundEnd;
  foundation::IntVariable latestRank;
  foundation::IntVariable latestRankDifference;
  foundation::BoolVariable_Configurable ftuePart2Enabled;
  foundation::IntVariable_Configurable ftuePart2UnlockLevel;
  // The one count of levels played: a won match adds to it, and the power-ups read it as the
  // current level.
  foundation::IntVariable levelsPlayed;
  // The review prompt: rated once and for all, when it last asked, and how many days apart it asks.
  foundation::BoolVariable reviewRated;
  foundation::LongVariable reviewLastAsked;
  foundation::IntVariable_Configurable reviewIntervalDays;
  foundation::IntVariable_Configurable reviewMinGamesWon;
  std::vector<std::unique_ptr<foundation::IntVariable_Configurable>> messageTimes;

 private:
  foundation::RemoteRecords& records_;
};

}  // namespace app
