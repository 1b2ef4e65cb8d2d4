/*
 * Decides at activation whether the button shows, then runs the given timer on the seconds left
 * until the stored deadline. Two subscriptions, dropped at deactivation, refresh the countdown
 * text and hide the button once the feature is completed.
 */
#include "widgets/feature/time_limited_button.hpp"

#include <cmath>

namespace widgets {

void UI_TimeLimitedButton::Activated() {
  UIBehaviour_Component::Activated();
  // Checked before the deadline is stored, so a disabled feature does not begin its lifetime.
  if (!settings_.isFeatureEnabled.Value()) return ShowButton(false);
  // The lifetime starts at the first showing on this device.
  if (IsFeatureNotSet()) settings_.featureDeadline.SetValue(Now() + settings_.featureDuration.Value());
  UpdateFeatureTimer();
  completed_ = settings_.featureCompleted.Subscribe([this] { CheckIfFeatureCompleted(); });
}

void UI_TimeLimitedButton::Deactivated() {
  UIBehaviour_Component::Deactivated();
  display_.Reset();
  completed_.Reset();
}

void UI_TimeLimitedButton::UpdateFeatureTimer() {
  const int64_t now = Now();
  const int32_t deadline = settings_.featureDeadline.Value();
  // A deadline of 1000 at time 940 leaves 60 seconds; one equal to now still counts as running.
  if (deadline < now || IsFeatureCompleted()) return ShowButton(false);
  // The timer outlives this widget, so its finish reaches the widget only while it exists.
  settings_.timer.StartWithInitialTime(deadline - now, [self = engine::Handle<UI_TimeLimitedButton>(this)] {
    if (self) self->OnTimerFinish();
  });
  display_ = settings_.timer.onDisplayValueChanged.Subscribe([this] { UpdateTimer(); });
  // The subscription starts after the timer does, so the first text is written here directly.
  UpdateTimer();
  ShowButton(true);
}

void UI_TimeLimitedButton::UpdateTimer() {
  if (settings_.timerText) settings_.timerText->SetPlainText(settings_.timer.DisplayValue());
}

void UI_TimeLimitedButton::OnTimerFinish() { ShowButton(false); }

void UI_TimeLimitedButton::CheckIfFeatureCompleted() {
  if (IsFeatureCompleted()) ShowButton(false);
}

void UI_TimeLimitedButton::ShowButton(bool shown) {
  if (buttonRoot_) buttonRoot_->SetActive(shown);
}

}  // namespace widgets
