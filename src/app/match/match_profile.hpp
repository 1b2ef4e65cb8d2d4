// The player's profile as a match sees it: a name, a picture and the counts of rounds and games.
#pragma once

#include "foundation/localization/localizer.hpp"
#include "match/match_services.hpp"
#include "profile/profile_handler.hpp"

namespace app {

class MatchProfile : public match::PlayerProfile {
 public:
  // `globalLevelCounter` counts every match that ends, won or lost; the levels played, which count
  // won matches, are the game manager's.
  MatchProfile(profile::ProfileHandler& profile, foundation::IntVariable& globalLevelCounter,
               const foundation::Localizer& localizer)
      : profile_(profile), globalLevelCounter_(globalLevelCounter), localizer_(localizer) {}

  std::string Name() const override;
  const engine::SpriteFrame& AvatarSprite() const override { return profile_.AvatarSprite(); }
  int GamesPlayed() const override { return profile_.GamesPlayed(); }
  int RoundsStarted() const override { return profile_.RoundsStarted(); }
  void RoundStart() override { profile_.RoundStart(); }
  void RoundEnd(bool isRoundWon) override { profile_.RoundEnd(isRoundWon); }
  void MatchEnd(bool wasMatchWon, rules::EMode mode) override {
    profile_.MatchEnd(wasMatchWon, mode);
    globalLevelCounter_.SetValue(globalLevelCounter_.Value() + 1);
  }
  void ResetRoundRewardsCounter() override { profile_.ResetRoundRewardsCounter(); }

 private:
  profile::ProfileHandler& profile_;
  foundation::IntVariable& globalLevelCounter_;
  const foundation::Localizer& localizer_;
};

}  // namespace app
