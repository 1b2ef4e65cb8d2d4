#include "app/match/match_profile.hpp"

#include <chrono>

namespace app {

std::string MatchProfile::Name() const {
  auto name = profile_.Name();
  return name.empty() ? "Player" : name;
}

std::vector<foundation::Parameter> MatchAnalyticsEvents::MatchContext() const {
  auto& mode = settings_.CurrentMode();
  return {{"mode", std::string(rules::Name(mode.Mode()))},
          {"winning_score", mode.CurrentScoreToWin()},
          {"online", settings_.IsOnline()},
          {"seed", settings_.CurrentSeedAnalytics},
          {"round_number", settings_.CurrentRoundAnalytics},
          {"ai_level", settings_.AiLevelAnalytics},
          {"total_games_played", profile_.gamesPlayed.Value()},
          {"total_games_won", profile_.gamesWon.Value()},
          {"total_rounds_started", profile_.roundsStarted.Value()},
          {"total_rounds_won", profile_.roundsWon.Value()}};
}

void MatchAnalyticsEvents::SendGameStartEvent() { analytics_.LogEvent("game_start", MatchContext()); }

void MatchAnalyticsEvents::SendStartRoundEvent() {
  auto parameters = MatchContext();
  parameters.emplace_back("player_start", settings_.IsPlayerStartingRoundAnalytics);
  analytics_.LogEvent("round_start", std::move(parameters));
}

std::vector<foundation::Parameter> MatchAnalyticsEvents::ResultParameters(const match::RoundResult& result) const {
  using Clock = match::DominoesGameplaySettings::Clock;
  auto seconds = [](Clock::time_point since) {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - since).count());
  };
  auto parameters = MatchContext();
  parameters.emplace_back("status", result.status);
  parameters.emplace_back("player_score", result.totalPlayerScore);
  parameters.emplace_back("opponent_score", result.totalOpponentScore);
  parameters.emplace_back("player_bones_left", result.playerBonesLeft);
  parameters.emplace_back("opponent_bones_left", result.opponentBonesLeft);
  parameters.emplace_back("round_time", seconds(settings_.RoundStart));
  parameters.emplace_back("match_time", seconds(settings_.MatchStart));
  parameters.emplace_back("blocked_amount_player", settings_.PlayerBlockedAnalytics);
  parameters.emplace_back("blocked_amount_opponent", settings_.OpponentBlockedAnalytics);
  parameters.emplace_back("boneyard_draws_player", settings_.PlayerBonesFromBoneyardAnalytics);
  parameters.emplace_back("boneyard_draws_opponent", settings_.OpponentBonesFromBoneyardAnalytics);
  return parameters;
}

void MatchAnalyticsEvents::SendEndRoundEvent(const match::RoundResult& result) {
  analytics_.LogEvent("round_end", ResultParameters(result));
}

void MatchAnalyticsEvents::SendEndMatchEvent(const match::RoundResult& result) {
  analytics_.LogEvent("game_end", ResultParameters(result));
}

void MatchAnalyticsEvents::SendFtueEvent(const std::string& step) {
  analytics_.LogEvent("ftue_action", "ftue_step", step);
}

}  // namespace app
