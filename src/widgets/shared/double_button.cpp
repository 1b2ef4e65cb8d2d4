/*
 * Runs a rewarded ad from a button, and shows or hides the doubling offer as ads become ready. The
 * button pays out only through the ad's callback. The controller re-evaluates its view on
 * activation and on each load notice, and may start a countdown coroutine that uncovers the button
 * step by step.
 */
#include "widgets/shared/double_button.hpp"

#include <algorithm>
#include <chrono>

#include "engine/scene/node.hpp"
#include "engine/scene/routines.hpp"
#include "engine/task/frame_loop.hpp"

namespace widgets {

void UI_DoubleButton::OnButtonClick() {
  // The ad can outlast the screen, so the callback holds a handle and does nothing if the button
  // has gone.
  engine::Handle<UI_DoubleButton> self(this);
  rewardedAds_.ShowRewardAd(adSource_, [self] {
    if (auto* button = self.Get()) button->OnRewarded();
  });
}

// The resume belongs to the ads front, which outlives the button and the match.
void UI_DoubleButton::OnRewarded() {
  if (onRewardedEvent_) onRewardedEvent_();
  auto& ads = rewardedAds_;
  engine::Routines::Current().After(ads, kResumeDelay, [&ads] { ads.ResumeTimers(); });
}

void UI_DoubleButtonController::Activated() {
  UIBehaviour_Component::Activated();
  loads_ = parts_.rewardedAds.SubscribeToLoad([this] { OnLoaded(); });
  // An ad may be ready before the subscription is made, so the view is also set once here.
  OnLoaded();
}

void UI_DoubleButtonController::Deactivated() {
  UIBehaviour_Component::Deactivated();
  loads_.Reset();
}

void UI_DoubleButtonController::OnLoaded() {
  const bool ready = parts_.rewardedAds.IsReady();
  parts_.doubleButton.SetActive(ready);
  Arrange(ready);
  auto* gray = parts_.grayButton;
  if (!gray) return;
  gray->GetNode().SetActive(false);
  if (!ready || DelayCollect() <= 0) return;
  gray->GetNode().SetActive(true);
  SetThreshold(0);
  StartTimer().Detach();
}

engine::Task<> UI_DoubleButtonController::StartTimer() {
  // A load notice during a countdown does not start a second one. OnLoaded resets the threshold to
  // 0, but the running loop sets it again from its own `remaining`.
  if (isTimerActive_) co_return;
  isTimerActive_ = true;
  double remaining = DelayCollect() * 1000;
  const auto token = LifetimeToken();
  co_await engine::Delay(std::chrono::milliseconds(static_cast<int>(parts_.delayCollectRootDelay * 1000)), token);
  engine::Handle<engine::Node> root(parts_.grayButtonRoot);
  if (!root.Get()) co_return;
  while (!root.Get()->ActiveInHierarchy()) co_await engine::NextFrame(token);
  engine::Handle<engine::Image> gray(parts_.grayButton);
  while (remaining > 0 && gray.Get() && GrayShown()) {
    const double total = DelayCollect() * 1000;
    // With a delay of 3 seconds and 1500 ms left, this gives 0.5 * 0.7 = 0.35, and the cover is
    // half filled.
    SetThreshold(total > 0 ? std::clamp(static_cast<float>(1 - remaining / total), 0.0f, 1.0f) * kThresholdEnd : 0);
    remaining -= kStepMs;
    co_await engine::Delay(std::chrono::milliseconds(kStepMs), token);
  }
  if (parts_.buttonActivatedSfx) parts_.buttonActivatedSfx->Play();
  if (parts_.blinkEffect) parts_.blinkEffect->Activate(0);
  isTimerActive_ = false;
  if (auto* image = gray.Get()) image->GetNode().SetActive(false);
}

bool UI_DoubleButtonController::GrayShown() const {
  return parts_.grayButton && parts_.grayButton->GetNode().ActiveInHierarchy();
}

// The cover recedes as the threshold rises, so the button under it shows through.
void UI_DoubleButtonController::SetThreshold(float value) {
  threshold_ = value;
  if (parts_.grayButton) parts_.grayButton->fillAmount = 1 - value / kThresholdEnd;
}

}  // namespace widgets
