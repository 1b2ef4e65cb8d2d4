/*
 * Starts tournament matches and reports their results. A start picks the mode, waits out a short
 * delay and hands the mode to a callback. The helper keeps the round token given at a match's
 * start and compares it at the end, to tell whether the points still belong to the running round.
 */
#include "events/tournaments/tournaments_logic.hpp"

#include "engine/core/log.hpp"
#include "engine/task/frame_loop.hpp"

namespace events {

void DominoesTournamentsLogic::ShowInterstitial(const std::string& placement,
                                                std::function<void()> onInterstitialClosed) {
  if (interstitials_) {
    interstitials_->ShowInterstitial(placement, std::move(onInterstitialClosed));
  } else if (onInterstitialClosed) {
    // With no ad handler the callback runs at once, so the caller's flow goes on.
    onInterstitialClosed();
  }
}

rules::EMode DominoesTournamentsLogic::Mode() const {
  const int index = modeVar_.Value();
  if (index < 0 || index >= static_cast<int>(dominoesMode_.size())) {
    engine::log::Warning("Tournaments", "The tournament mode {} is not one of the {} modes; the first is played", index,
                         dominoesMode_.size());
    return dominoesMode_[0];
  }
  return dominoesMode_[static_cast<size_t>(index)];
}

void DominoesTournamentsLogic::StartGame() {
  if (starting_) return;
  starting_ = true;
  SetCurrentModeDelayed(this).Detach();
}

engine::Task<> DominoesTournamentsLogic::SetCurrentModeDelayed(DominoesTournamentsLogic* logic) {
  // The mode is chosen before the wait, so an unplayable remote index is known before the match.
  const auto mode = logic->Mode();
  co_await engine::Delay(kStartDelay);
  logic->starting_ = false;
  logic->setCurrentMode_(mode, true, false);
}

void DominoesTournamentHelper::StartTournamentMatch() { matchToken_ = tournamentsSystem_.StartMatch(); }

void DominoesTournamentHelper::CompleteTournamentMatch(int points) {
  // Taking the token out makes a second completion, or one without a counted start, count nothing.
  const auto token = std::exchange(matchToken_, std::nullopt);
  if (!token || *token != tournamentsSystem_.RoundToken()) {
    engine::log::Info("Tournaments", "A match of a round already over was not counted ({} points)", points);
    return;
  }
  // The start already counted this match and SetMatchCompletedData counts it again: 3 played goes
  // to 2, then back to 3.
  tournamentsSystem_.RemoveProvisionalMatch();
  tournamentsSystem_.SetMatchCompletedData(points);
}

}  // namespace events
