#include "board/player_panel_clock.hpp"

#include <cmath>
#include <string>

#include "engine/scene/node.hpp"

namespace board {
namespace {
int Whole(double seconds) { return static_cast<int>(std::trunc(seconds)); }
}  // namespace

void TurnCounter::Activated() {
  handle_.Cancel();
  const int turnSeconds = hooks_.turnSeconds ? hooks_.turnSeconds() : 0;
  counter_ = static_cast<float>(turnSeconds);
  realtimeCounter_ = turnSeconds;
  interstitialDelay_ = 0;
  fillAmount_ = 1;
  timeSinceStartup_ = clock_.RealTime();
  // The first run counts nothing: it only checks for a clock that has nothing to count and for an
  // interstitial already up.
  if (Expire()) return;
  WatchInterstitial();
  Show();
  handle_ =
      engine::Routines::Current().Every(*this, kCounterStep, [this] { Step(); }, {.tag = kTag, .boundTo = &GetNode()});
}

void TurnCounter::Deactivated() { handle_.Cancel(); }

void TurnCounter::Step() {
  const double now = clock_.RealTime();
  if (Frozen()) {
    // The start moves with the freeze, so the whole seconds left stay as they are.
    timeSinceStartup_ = realtimeCounter_ - Whole(counter_) + Whole(now);
  } else if (!Ask(hooks_.tutorialActive)) {
    Count(now);
  }
  if (interstitialDelay_ > 0) interstitialDelay_ -= kCounterStep;
  if (Expire()) return;
  WatchInterstitial();
  Show();
}

void TurnCounter::WatchInterstitial() {
  // An interstitial keeps the clock still while it shows and for a few steps after.
  if (interstitialDelay_ <= 0 && Ask(hooks_.interstitialShowing)) interstitialDelay_ = 0.3f;
}

void TurnCounter::Count(double now) {
  // Each term is truncated alone, so the second changes with the whole part of the clock reading.
  realtimeCounter_ = Whole(counter_) + Whole(timeSinceStartup_) - Whole(now);
  const int turnSeconds = hooks_.turnSeconds ? hooks_.turnSeconds() : 0;
  fillAmount_ = turnSeconds > 0 ? static_cast<float>((counter_ - (now - timeSinceStartup_)) / turnSeconds) : 0;
  if (fill_) fill_->fillAmount = std::fmax(fillAmount_, 0.0f);
  if (realtimeCounter_ == 2 && hooks_.playTimerSound) hooks_.playTimerSound();
}

bool TurnCounter::Frozen() const {
  return Ask(hooks_.adBreakShowing) || interstitialDelay_ > 0 || Ask(hooks_.rewardedAdShowing) ||
         Ask(hooks_.timersPaused);
}

bool TurnCounter::Expire() {
  if (realtimeCounter_ > 0) return false;
  // The routine stops before the callback, which may well start the clock again.
  handle_.Cancel();
  if (-realtimeCounter_ > kTimeout) {
    if (hooks_.openDisconnected) hooks_.openDisconnected();
  } else if (onComplete) {
    onComplete();
  }
  return true;
}

void TurnCounter::Show() {
  if (text_) text_->SetText(std::to_string(realtimeCounter_));
  if (fill_) fill_->fillAmount = std::fmax(fillAmount_, 0.0f);
}

}  // namespace board
