// The player's profile as a match sees it: a name, a picture and the counts of rounds and games.
#pragma once

#include "foundation/localization/localizer.hpp"
#include "match/match_services.hpp"
#include "profile/profile_handler.hpp"

namespace app {

class MatchProfile : public match::PlayerProfile {
 public:
  // `levelsPlayed` counts every match that ends, won or lost.
  MatchProfile(profile::ProfileHandler& profile, foundation::IntVariable& levelsPlayed,
               const foundation::Localizer& localizer)
      : profile_(profile), levelsPlayed_(levelsPlayed), localizer_(localizer) {}

  std::string Name() const override;
  const engine::SpriteFrame& AvatarSprite() const override { return profile_.AvatarSprite(); }
  int GamesPlayed() const override { return profile_.GamesPlayed(); }
  int RoundsStarted() const override { return profile_.RoundsStarted(); }
  void RoundStart() override { profile_.RoundStart(); }
  void RoundEnd(bool isRoundWon) override { profile_.RoundEnd(isRoundWon); }
  void MatchEnd(bool wasMatchWon, rules::EMode mode) override {
    profile_.MatchEnd(wasMatchWon, mode);
    levelsPlayed_.SetValue(levelsPlayed_.Value() + 1);
  }
  void ResetRoundRewardsCounter() override { profile_.ResetRoundRewardsCounter(); }

 private:
  profile::ProfileHandler& profile_;
  foundation::IntVariable& levelsPlayed_;
  const foundation::Localizer& localizer_;
};

}  // namespace app
