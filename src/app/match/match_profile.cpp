#include "app/match/match_profile.hpp"

#include "widgets/art.hpp"

namespace app {

std::string MatchProfile::Name() const {
  const auto& name = variables_.playerName.Value();
  return name && !name->empty() ? *name : "Player";
}

const engine::SpriteFrame& MatchProfile::AvatarSprite() const { return art::portraits::default_; }

void MatchProfile::RoundEnd(bool isRoundWon) {
  Add(variables_.roundsPlayed);
  Add(variables_.globalRoundsPlayed);
  if (isRoundWon) Add(variables_.roundsWon);
}

void MatchProfile::MatchEnd(bool wasMatchWon, rules::EMode) {
  Add(variables_.gamesPlayed);
  if (wasMatchWon) Add(variables_.gamesWon);
}

}  // namespace app
