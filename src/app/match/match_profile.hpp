// The player's profile as a match sees it: a name, a picture and the counts of rounds and games.
#pragma once

#include "app/match/match_variables.hpp"
#include "match/match_services.hpp"
#include "profile/profile_handler.hpp"

namespace app {

class MatchProfile : public match::PlayerProfile {
 public:
  explicit MatchProfile(profile::ProfileHandler& profile) : profile_(profile) {}

  std::string Name() const override;
  const engine::SpriteFrame& AvatarSprite() const override { return profile_.AvatarSprite(); }
  int GamesPlayed() const override { return profile_.GamesPlayed(); }
  int RoundsStarted() const override { return profile_.RoundsStarted(); }
  void RoundStart() override { profile_.RoundStart(); }
  void RoundEnd(bool isRoundWon) override { profile_.RoundEnd(isRoundWon); }
  void MatchEnd(bool wasMatchWon, rules::EMode mode) override { profile_.MatchEnd(wasMatchWon, mode); }
  void ResetRoundRewardsCounter() override { profile_.ResetRoundRewardsCounter(); }

 private:
  profile::ProfileHandler& profile_;
};

// The analytics of a match: its start, each round's start and end, the end of the match.
class MatchAnalyticsEvents : public match::MatchAnalytics {
 public:
  MatchAnalyticsEvents(foundation::CustomAnalyticsShortcuts& analytics, match::DominoesGameplaySettings& settings,
                       profile::ProfileVariables& profile)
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
  profile::ProfileVariables& profile_;
};

}  // namespace app
