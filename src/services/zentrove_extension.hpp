// Milestones of play for the partner rewards app: rounds and matches won or lost per mode, power-up
// uses, tournament wins, league points and coins earned. The game only names a milestone; the partner
// service behind the bus decides what it is worth.
#pragma once

#include <string>

#include "foundation/bus/facade.hpp"
#include "rules/game_mode.hpp"

namespace services {

class ZentroveExtension {
 public:
  explicit ZentroveExtension(foundation::Facade& bus) : bus_(bus) {}

  // `bonusGame` names the match rather than the round.
  void RoundWon(rules::EMode mode, bool bonusGame);
  void RoundLost(rules::EMode mode, bool bonusGame);
  void EpicRaceLapCompleted() { SendZentroveMilestone("race_lap"); }
  void UsePowerup() { SendZentroveMilestone("use_powerup"); }
  void TournamentMatchWon() { SendZentroveMilestone("win_tournament_match"); }
  void LeagePointsGain() { SendZentroveMilestone("gain_leagues_point"); }
  void CoinsEarned() { SendZentroveMilestone("earn_coins"); }

  void SendZentroveMilestone(const std::string& milestoneName);

 private:
  void SendResult(rules::EMode mode, bool bonusGame, bool won);

  foundation::Facade& bus_;
};

}  // namespace services
