// The player's profile as a match and the analytics see it: a name, a picture and the counts of
// rounds and games, kept in stored values. Until experience is counted every player is at level 1.
#pragma once

#include "app/match/match_variables.hpp"
#include "match/match_services.hpp"
#include "services/player_totals.hpp"

namespace app {

class MatchProfile : public match::PlayerProfile, public services::PlayerTotals {
 public:
  explicit MatchProfile(ProfileVariables& variables) : variables_(variables) {}

  std::string Name() const override;
  const engine::SpriteFrame& AvatarSprite() const override;
  int GamesPlayed() const override { return variables_.gamesPlayed.Value(); }
  int RoundsStarted() const override { return variables_.roundsStarted.Value(); }
  int GamesWon() const override { return variables_.gamesWon.Value(); }
  int RoundsWon() const override { return variables_.roundsWon.Value(); }
  int GlobalRoundsPlayed() const override { return variables_.globalRoundsPlayed.Value(); }
  int Level() const override { return 1; }
  void RoundStart() override { Add(variables_.roundsStarted); }
  void RoundEnd(bool isRoundWon) override;
  void MatchEnd(bool wasMatchWon, rules::EMode mode) override;
  void ResetRoundRewardsCounter() override { variables_.roundRewardsCounter.SetValue(0); }

 private:
  static void Add(foundation::IntVariable& count) { count.SetValue(count.Value() + 1); }

  ProfileVariables& variables_;
};

}  // namespace app
