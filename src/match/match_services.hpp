// What a match asks of the services around it: the player's profile, the summary screens, the
// opponent's emoji and the tournament count. Each is a small interface that the app fills.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "match/summary_data.hpp"
#include "rules/game_mode.hpp"
#include "services/analytics_handler.hpp"

namespace engine {
struct SpriteFrame;
}

namespace match {

class PlayerProfile {
 public:
  virtual ~PlayerProfile() = default;
  virtual std::string Name() const = 0;
  virtual const engine::SpriteFrame& AvatarSprite() const = 0;
  virtual int GamesPlayed() const = 0;
  virtual int RoundsStarted() const = 0;
  virtual void RoundStart() = 0;
  virtual void RoundEnd(bool isRoundWon) = 0;
  virtual void MatchEnd(bool wasMatchWon, rules::EMode mode) = 0;
  virtual void ResetRoundRewardsCounter() = 0;
};

// The seven values that close a round or a match, as the analytics take them.
using services::RoundResult;

class SummaryScreens {
 public:
  virtual ~SummaryScreens() = default;
  virtual void SetMatchSummary(bool isGameWon, SummaryData data, SummaryData::ESummary summaryType) = 0;
};

// The opponent's emoji replies during a match, and the human's emoji panel.
class EmojiReactions {
 public:
  virtual ~EmojiReactions() = default;
  virtual void BeginRound() = 0;
  virtual void PlayerMove() = 0;
  virtual void OpponentPullsThresholdReached() = 0;
  virtual void OpponentBlocked() = 0;
  // False when emoji are switched off or the panel is already open.
  virtual bool OpenEmojisPanel() = 0;
};

class TournamentMatches {
 public:
  virtual ~TournamentMatches() = default;
  virtual void StartTournamentMatch() = 0;
  virtual void CompleteTournamentMatch(int points) = 0;
};

}  // namespace match
