// The player's profile as a match sees it: a name, a picture and the counts of rounds and games,
// kept in stored values.
#pragma once

#include "app/match/match_variables.hpp"
#include "match/match_services.hpp"

namespace app {

class MatchProfile : public match::PlayerProfile {
 public:
  explicit MatchProfile(ProfileVariables& variables) : variables_(variables) {}

  std::string Name() const override;
  const engine::SpriteFrame& AvatarSprite() const override;
  int GamesPlayed() const override { return variables_.gamesPlayed.Value(); }
  int RoundsStarted() const override { return variables_.roundsStarted.Value(); }
  void RoundStart() override { Add(variables_.roundsStarted); }
  void RoundEnd(bool isRoundWon) override;
  void MatchEnd(bool wasMatchWon, rules::EMode mode) override;
  void ResetRoundRewardsCounter() override { variables_.roundRewardsCounter.SetValue(0); }

 private:
  static void Add(foundation::IntVariable& count) { count.SetValue(count.Value() + 1); }

  ProfileVariables& variables_;
};

// The analytics of a match: its start, each round's start and end, the end of the match.
class MatchAnalyticsEvents : public match::MatchAnalytics {
 public:
  MatchAnalyticsEvents(foundation::CustomAnalyticsShortcuts& analytics, match::DominoesGameplaySettings& settings,
                       ProfileVariables& profile)
      : analytics_(analytics), settings_(settings), profile_(profile) {}

  void SendGameStartEvent() override;
  void SendStartRoundEvent() override;
  void SendEndRoundEvent(const match::RoundResult& result) override;
  void SendEndMatchEvent(const match::RoundResult& result) override;
  void SendProgressionEvent() override {}
  void SendProgressionCompletedEvent() override {}
  void SendGameCompleteUAEvent() override {}
  void SendFtueEvent(const std::string& step) override;

 private:
  std::vector<foundation::Parameter> MatchContext() const;
  std::vector<foundation::Parameter> ResultParameters(const match::RoundResult& result) const;

  foundation::CustomAnalyticsShortcuts& analytics_;
  match::DominoesGameplaySettings& settings_;
  ProfileVariables& profile_;
};

}  // namespace app
