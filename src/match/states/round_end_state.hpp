// The close of a round: the pips left in both hands fly up as labels, the winner is decided and
// scored, an offer may follow a bot win, and the round summary opens or the match ends.
#pragma once

#include "match/level_ui.hpp"
#include "match/state.hpp"

namespace match {

class RoundEndState : public State {
 public:
  using State::State;
  std::string_view Name() const override { return "RoundEndState"; }
  engine::Task<> Start() override;

 private:
  struct Tally {
    int botPointsInHand = 0;
    int playerPointsInHand = 0;
    PointsLabel botPoints;
    PointsLabel playerPoints;
    opponents::Player* winner = nullptr;
    // The winner was given the pips left in the hands.
    bool handScored = false;
  };

  engine::Task<> CountHands(Tally& tally, engine::CancellationToken token);
  engine::Task<> AddDominoBonus(Tally& tally);
  bool TakeAllFivesWinner(Tally& tally);
  engine::Task<> ScoreWinner(Tally& tally);
  engine::Task<> RunOffers(Tally& tally);
  void DecideAgainFromRoundPoints(Tally& tally);
  void DecideByTarget(Tally& tally);
  void Finish(const Tally& tally);
};

}  // namespace match
