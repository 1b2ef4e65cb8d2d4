/*
 * Runs the life of one offer panel: BeginShowing clears the flags, keeps the match's token and
 * starts a detached countdown. The countdown closes the panel through Skip, unless a reward's
 * effect has raised isAnimationPlaying_, in which case closing it is left to that effect. Derived
 * offers wait for the panel with WhileShown and for the paid ad with AfterTheAd.
 */
#include "hud/offers/round_end_offer.hpp"

#include "engine/task/frame_loop.hpp"
#include "hud/offers/offer_frame.hpp"
#include "match/gameplay_system.hpp"

namespace hud {

void RoundEndOffer::Skip() {
  if (!isAnimationPlaying_) root_.SetActive(false);
}

void RoundEndOffer::BeginShowing(float seconds) {
  isAnimationPlaying_ = false;
  rewarded_ = false;
  // Kept for each showing, so MatchLeft() answers for the match in which the panel opened.
  match_ = gameplaySystem_->Token();
  StartTimer(engine::Handle<RoundEndOffer>(this), seconds, match_).Detach();
}

bool RoundEndOffer::Rewardable() const { return Shown() && !rewarded_ && !isAnimationPlaying_ && !MatchLeft(); }

void RoundEndOffer::TakeReward() {
  // Set before the effect starts, so Rewardable() turns false at once and a second press finds
  // nothing to take.
  rewarded_ = true;
  gameplaySystem_->AnalyticsHandler().SendPowerupUsedEvent(PowerupName(powerup_));
}

engine::Task<> RoundEndOffer::StartTimer(engine::Handle<RoundEndOffer> self, float seconds,
                                         engine::CancellationToken token) {
  // The plain pointer serves only to build the countdown's arguments; after the wait the offer may
  // be gone and is looked up through the handle again.
  auto* offer = self.Get();
  try {
    co_await RunCountdown({.spec = {.seconds = seconds, .waitFirstFrame = true, .honoursPause = true},
                           .progress = engine::Handle<engine::Image>(&offer->progress_),
                           .shown = [self] { return self.Get() && self.Get()->Shown(); },
                           .paused = [&ads = offer->rewardedAdsHandler_] { return ads.PauseTimers(); },
                           .audio = &offer->gameplaySystem_->AudioController()},
                          token);
  } catch (const engine::OperationCancelled&) {
    // The match was left: the panel goes with it at once, whatever it was showing.
    if (auto* live = self.Get()) live->root_.SetActive(false);
    co_return;
  }
  if (auto* live = self.Get()) live->Skip();
}

engine::Task<> RoundEndOffer::WhileShown(engine::Handle<RoundEndOffer> self, engine::CancellationToken match,
                                         engine::CancellationToken lifetime) {
  while (self.Get() && self->Shown()) {
    // Hiding the panel ends the loop at its next test. The wait below takes the lifetime token, so
    // a cancelled match does not cut it short and the caller still gets to finish.
    if (match.IsCancelled()) self->root_.SetActive(false);
    co_await engine::NextFrame(lifetime);
  }
}

engine::Task<bool> RoundEndOffer::AfterTheAd(engine::Handle<RoundEndOffer> self, engine::CancellationToken lifetime) {
  while (self.Get() && self->rewardedAdsHandler_.PauseTimers()) co_await engine::NextFrame(lifetime);
  // A match left meanwhile has no seats to move points between.
  co_return self.Get() != nullptr && !self->MatchLeft();
}

}  // namespace hud
