// A button that lives for a limited time from its first showing on this device: it shows a countdown
// and goes for good at its deadline, or as soon as its feature has been used up. The deadline is
// stored in Unix seconds (UTC), so the time counts on while the game is closed.
#pragma once

#include <cstdint>

#include "engine/core/event.hpp"
#include "engine/scene/node.hpp"
#include "engine/text/label.hpp"
#include "foundation/remote/configurable.hpp"
#include "foundation/time/date_helper.hpp"
#include "foundation/time/simple_timer.hpp"
#include "foundation/ui/ui_behaviour.hpp"
#include "platform/wall_clock.hpp"

namespace widgets {

class UI_TimeLimitedButton : public foundation::UIBehaviour_Component {
 public:
  struct Settings {
    foundation::SimpleTimerVariable& timer;
    const foundation::IntVariable_Configurable& featureDuration;  // seconds
    foundation::IntVariable& featureDeadline;                     // Unix seconds; 0 until first shown
    engine::Label* timerText = nullptr;
    const foundation::BoolVariable_Configurable& isFeatureEnabled;
    foundation::BoolVariable& featureCompleted;
    engine::Node& buttonRoot;
    const platform::WallClock& wallClock;
  };

  explicit UI_TimeLimitedButton(Settings settings) : settings_(settings), buttonRoot_(settings.buttonRoot) {}

  bool IsFeatureNotSet() const { return settings_.featureDeadline.Value() == 0; }
  bool FeatureExpired() const { return settings_.featureDeadline.Value() < Now(); }
  bool IsFeatureCompleted() const { return settings_.featureCompleted.Value(); }

  void Activated() override;
  void Deactivated() override;

  void UpdateFeatureTimer();
  void UpdateTimer();
  void OnTimerFinish();
  void CheckIfFeatureCompleted();

 private:
  int64_t Now() const { return foundation::DateHelper::UnixTimeStampFromDate(settings_.wallClock.Now()); }
  void ShowButton(bool shown);

  Settings settings_;
  engine::Handle<engine::Node> buttonRoot_;
  engine::Subscription display_;
  engine::Subscription completed_;
};

}  // namespace widgets
