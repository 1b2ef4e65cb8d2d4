// The match hub: the modes and the opponents, the seeded deals and the remote switches a match
// reads, the choices of the current match (mode, opponent, online, tournament, league) and the
// counters that analytics and the in-round offers read. It starts a match and decides which seeded
// deal, if any, a round is dealt from.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.hpp"
#include "foundation/bus/analytics.hpp"
#include "foundation/events/game_event.hpp"
#include "foundation/remote/configurable.hpp"
#include "foundation/remote/records.hpp"
#include "foundation/ui/ui_state.hpp"
#include "foundation/variables/value_types.hpp"
#include "match/mode.hpp"
#include "rules/tile_value.hpp"
#include "services/match_values.hpp"

namespace rules {
class DominoesLevelsData;
struct LevelData;
}  // namespace rules

namespace platform {
class WallClock;
}

namespace opponents {
class OpponentData;
class DynamicDifficultyHelper;
}  // namespace opponents

namespace match {

class PlayerProfile;

// Shows an interstitial on a placement; the ads decide whether one shows.
class Interstitials {
 public:
  virtual ~Interstitials() = default;
  virtual void ShowInterstitial(const std::string& placement) = 0;
};

// The stored and remote values the hub reads and writes.
struct SettingsVariables {
  foundation::OnboardingVariable_Configurable& allFivesOnboarding;
  foundation::OnboardingVariable_Configurable& drawOnboarding;
  foundation::OnboardingVariable_Configurable& blockOnboarding;
  foundation::IntVariable_Configurable& gameModeRulesShow;
  foundation::IntVariable& allFivesRulesPopup;
  foundation::IntVariable& drawRulesPopup;
  foundation::IntVariable& blockRulesPopup;
  foundation::BoolVariable& firstLuckyDraw;
  foundation::BoolVariable& firstRedrawDominoes;
  foundation::BoolVariable_Configurable& doubleTapEnabled;
  foundation::StringVariable& opponentsTiles;
  foundation::BoolVariable_Configurable& backHomeInterstitial;
  foundation::BoolVariable_Configurable& boneyardMaxLuck;
  foundation::GiveDominoesVariable_Configurable& opponentExtraBonesValue;
  foundation::StealPointsVariable_Configurable& stealPointsConfig;
  foundation::DestroyDominoVariable_Configurable& destroyDominoConfig;
  foundation::GoldenTileVariable_Configurable& goldenTileConfig;
  foundation::BoolVariable_Configurable& redrawInSecondTurnEnabled;
  foundation::HighCPMRewardedPlacementData_Configurable& highCPMConfig;
};

class DominoesGameplaySettings : public services::MatchAnalyticsValues {
 public:
  DominoesGameplaySettings(std::array<DominoesMode*, 3> modes, std::vector<opponents::OpponentData*> onlinePlayers,
                           std::vector<opponents::OpponentData*> offlinePlayers, PlayerProfile& playerData,
                           rules::DominoesLevelsData& levelsData, SettingsVariables variables,
                           opponents::DynamicDifficultyHelper& dynamicDifficultyHelper, engine::Random& random);

  void SetCurrentMode(EMode mode, bool isOnline, bool withTutorialPopup, bool isTournament, bool isLeague,
                      std::optional<LeagueRoomData> leagueRoomData);
  // Chooses the match's mode and opponent without opening anything, for a match that an event
  // starts through the game manager.
  void PrepareMatch(EMode mode, bool isOnline, bool isTournament, bool isLeague,
                    std::optional<LeagueRoomData> leagueRoomData);
  const rules::LevelData* GetLevelData(int currentMatch, int& opponentDifficulty, bool highCPM);
  opponents::OpponentData* DrawOpponent();
  void ResetAnalytics();
  void ClearExtraPowerupCounters();
  void LuckyDrawUse() { luckyDrawUsed_ = true; }
  bool IsLuckyDrawUsed();
  bool IsRedrawDominoesUsed();
  bool BoneyardMaxLuck() const;
  bool ShowRedrawInSecondTurn() const;
  void DebugSetOpponentsTiles(const std::vector<rules::TileRef>& tilesInHand);
  void FirePerformanceMonitorMatchStartedEvent() { performanceMatchStarted.Invoke(); }
  void FirePerformanceMonitorMatchFinishedEvent() { performanceMatchFinished.Invoke(); }
  void ShowInterstitialAd(const std::string& source);
  void ShowInterstitialOnBack();

  DominoesMode& CurrentMode() const { return *currentMode_; }
  bool HasCurrentMode() const { return currentMode_ != nullptr; }
  bool IsOnline() const { return isOnline_; }
  opponents::OpponentData& CurrentOpponent() const { return *currentOpponent_; }
  PlayerProfile& PlayerData() const { return playerData_; }
  opponents::DynamicDifficultyHelper& DynamicDifficultyHelper() const { return dynamicDifficultyHelper_; }
  bool DoubleTapEnabled() const { return variables_.doubleTapEnabled.Value(); }
  const foundation::GoldenTileConfig& GoldenTileConfig() const { return variables_.goldenTileConfig.Value(); }
  const foundation::StealPointsConfig& StealPointsConfig() const { return variables_.stealPointsConfig.Value(); }
  const foundation::DestroyDominoConfig& DestroyDominoConfig() const { return variables_.destroyDominoConfig.Value(); }
  int OpponentExtraBonesValue() const;
  services::MatchValues AnalyticsValues() const override;
  // UTC seconds on the device's clock, or the system's without one.
  double Now() const;

  // Where activating a match goes: the rules of the mode first, or the match itself.
  foundation::UIStateBase* matchEnter = nullptr;
  foundation::UIStateBase* gameState = nullptr;
  foundation::SimpleEvent performanceMatchStarted;
  foundation::SimpleEvent performanceMatchFinished;
  Interstitials* interstitialsAdsHandler = nullptr;
  foundation::CustomAnalyticsShortcuts* analytics = nullptr;
  const platform::WallClock* wallClock = nullptr;
  // Stored: the All Fives extra hint has been shown once.
  foundation::BoolVariable* allFivesAdditionalTutorial = nullptr;

  // The current match, for analytics and the offers.
  std::string CurrentSeedAnalytics;
  int AiLevelAnalytics = 0;
  int CurrentRoundAnalytics = 0;
  int PlayerBlockedAnalytics = 0;
  int PlayerBonesFromBoneyardAnalytics = 0;
  int OpponentBonesFromBoneyardAnalytics = 0;
  int OpponentBlockedAnalytics = 0;
  bool IsPlayerStartingRoundAnalytics = false;
  // UTC seconds.
  double RoundStart = 0;
  double MatchStart = 0;
  bool IsTournament = false;
  bool IsLeague = false;
  // The opponent's AI level when an event sets it for its match, whatever the deal; cleared with
  // every new choice of mode.
  std::optional<int> ForcedAiLevel;
  int GiveDominoesUsed = 0;
  int BackToBoneyardUsed = 0;
  int GoldenTileUsed = 0;
  int BonusScoreUsed = 0;
  int DestroyDominoUsed = 0;
  int MovesCounter = 0;

 private:
  foundation::OnboardingVariable_Configurable& OnboardingOf(EMode mode) const;
  foundation::IntVariable& RulesPopupCounterOf(EMode mode) const;
  const rules::LevelData* DynamicDifficultyLevel(int& opponentDifficulty);
  int OpponentDifficulty() const;
  const std::vector<std::string>* RedrawSeedsOf(EMode mode) const;
  int PickSeedIndex(int count);
  const rules::LevelData* LevelOfSeed(const std::string& seed);

  std::array<DominoesMode*, 3> modes_;
  std::vector<opponents::OpponentData*> onlinePlayers_;
  std::vector<opponents::OpponentData*> offlinePlayers_;
  PlayerProfile& playerData_;
  rules::DominoesLevelsData& levelsData_;
  SettingsVariables variables_;
  opponents::DynamicDifficultyHelper& dynamicDifficultyHelper_;
  engine::Random& random_;

  DominoesMode* currentMode_ = nullptr;
  bool isOnline_ = false;
  opponents::OpponentData* currentOpponent_ = nullptr;
  bool luckyDrawUsed_ = false;
  int lastUsedSeedIndex_ = -1;
};

}  // namespace match
