// The rewarded buttons that grant on the spot: a remote amount of coins, or of experience, for one
// rewarded ad. The coins fly to the screen's own coin counter when it has one (the top bar still
// slides in, its coins pill transparent), otherwise to the top bar's; the experience flies to the
// screen's experience widget. A zero or negative amount grants nothing after the ad.
#pragma once

#include <chrono>

#include "engine/core/random.hpp"
#include "engine/task/task.hpp"
#include "foundation/remote/configurable.hpp"
#include "foundation/sound/audio_controller.hpp"
#include "profile/profile_handler.hpp"
#include "profile/ui/profile_exp.hpp"
#include "profile/ui/resources_top_panel.hpp"
#include "widgets/counting/animated_counter.hpp"
#include "widgets/shared/double_button.hpp"

namespace profile {

// Before the flight, so that the bar has come down; after it, long enough for the bar to go again.
inline constexpr auto kFreeRewardBeforeFlight = std::chrono::milliseconds(500);
inline constexpr auto kFreeRewardAfterFlight = std::chrono::milliseconds(4000);

class UI_FreeCoinsButton : public widgets::UI_DoubleButton {
 public:
  static constexpr const char* kSource = "free_coins";
  // The top bar's coins icon lies this much nearer than the bar.
  static constexpr float kTargetZ = 5.5f;

  struct Parts {
    const foundation::IntVariable& freeCoins;
    UI_ResourcesTopPanel& resourcesPanel;
    ProfileHandler& profileHandler;
    // The screen's own coin counter, if it has one.
    widgets::UI_AnimatedResourceCounter* coinsCounter;
    // What the flights fly over: the screen the button is on.
    engine::Node& flightsParent;
    engine::Random& random;
  };

  UI_FreeCoinsButton(foundation::RewardedAdsHandler& rewardedAds, Parts parts)
      : UI_DoubleButton(rewardedAds, [this] { GetReward().Detach(); }, kSource), parts_(parts) {}

  // Bound to the button's reward: credits and flies the coins.
  engine::Task<> GetReward();

 private:
  Parts parts_;
};

class UI_FreeExpButton : public widgets::UI_DoubleButton {
 public:
  static constexpr const char* kSource = "free_exp";

  struct Parts {
    const foundation::IntVariable& freeExp;
    ProfileHandler& profileHandler;
    UI_ProfileExp& profileExp;
    foundation::AudioController& audioController;
    // Where the experience flies to.
    engine::Node& expTarget;
    engine::Node& flightsParent;
    engine::Random& random;
  };

  UI_FreeExpButton(foundation::RewardedAdsHandler& rewardedAds, Parts parts)
      : UI_DoubleButton(rewardedAds, [this] { GetReward().Detach(); }, kSource), parts_(parts) {}

  // Bound to the button's reward: credits and flies the experience, with the level-up after it.
  engine::Task<> GetReward();

 private:
  Parts parts_;
};

}  // namespace profile
