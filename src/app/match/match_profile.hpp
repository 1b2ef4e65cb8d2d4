// The player's profile as a match sees it: a name, a picture and the counts of rounds and games.
#pragma once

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

}  // namespace app
