/*
 * Steps an offer's bar down until its time is spent or its panel hidden, and grants a paid reward
 * after asking once more whether it can still be applied.
 */
#include "hud/offers/offer_frame.hpp"

#include <chrono>

#include "engine/task/frame_loop.hpp"
#include "foundation/sound/audio_controller.hpp"

namespace hud {

namespace {
bool Paused(const Countdown& countdown) {
  return countdown.spec.honoursPause && countdown.paused && countdown.paused();
}
}  // namespace

engine::Task<> RunCountdown(Countdown countdown, engine::CancellationToken token) {
  // With integerMs, 1.2345 seconds count as 1234 ms; otherwise the half millisecond stays.
  const double total = countdown.spec.integerMs ? static_cast<int>(countdown.spec.seconds * 1000)
                                                : static_cast<double>(countdown.spec.seconds) * 1000;
  double remaining = total;
  if (countdown.audio) countdown.audio->PlayTimer(0);
  if (countdown.spec.waitFirstFrame) co_await engine::NextFrame(token);
  const auto step = std::chrono::milliseconds(Countdown::kStepMs);
  while (remaining > 0 && countdown.shown()) {
    if (!Paused(countdown)) {
      // Drawn before the step is taken off: 3 seconds show 3000/3000 first and 100/3000 last. A
      // total of 0 never gets here, so nothing is divided by it.
      if (auto* bar = countdown.progress.Get()) bar->fillAmount = static_cast<float>(remaining / total);
      remaining -= Countdown::kStepMs;
    }
    co_await engine::Delay(step, token);
    if (countdown.afterStep) countdown.afterStep(remaining);
  }
  while (Paused(countdown)) co_await engine::Delay(step, token);
}

void GrantOfferReward(const OfferReward& reward) {
  if (!reward.canApply()) return;
  reward.resource.Award(1, reward.source);
  reward.apply();
  reward.resource.TrySpend(1);
}

void UI_OfferRewardedButton::OnButtonClick() {
  if (!reward_.canApply()) return;
  UI_DoubleButton::OnButtonClick();
}

}  // namespace hud
