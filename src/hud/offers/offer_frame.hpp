// What the in-round offers share: the gate on the head of their remote records, the countdown bar
// that withdraws an offer when it runs out, and the rewarded button that pays for the advantage.
// Each offer is paid by a rewarded ad; its reward is reported as one unit of the offer's own
// resource, awarded with the offer's source and spent again at once.
#pragma once

#include <functional>
#include <string>

#include "engine/core/handle.hpp"
#include "engine/render/image.hpp"
#include "engine/task/task.hpp"
#include "foundation/ads/rewarded_ads_handler.hpp"
#include "foundation/remote/resource.hpp"
#include "widgets/shared/double_button.hpp"

namespace foundation {
class AudioController;
}

namespace hud {

// The head every offer record starts with.
template <typename Config>
bool OfferUnlocked(const Config& config, int roundsStarted) {
  return config.active && roundsStarted >= config.unlock_round;
}

// How one offer's countdown runs. The bar falls in steps of 100 ms of game time.
struct CountdownSpec {
  float seconds = 0;
  bool waitFirstFrame = false;
  // While a rewarded ad holds the timers the bar stands still, and the end waits for it.
  bool honoursPause = false;
  // The remaining time cut to whole milliseconds rather than kept as a fraction.
  bool integerMs = false;
};

struct Countdown {
  static constexpr int kStepMs = 100;

  CountdownSpec spec;
  engine::Handle<engine::Image> progress;
  // The countdown stops early once this no longer holds (the panel was hidden).
  std::function<bool()> shown;
  // Whether a rewarded ad holds the timers now.
  std::function<bool()> paused;
  foundation::AudioController* audio = nullptr;
  // Told the time left after each step, in milliseconds.
  std::function<void(double remaining)> afterStep;
};

// Completes when the time is up or the offer was hidden; a cancelled token ends it by throwing.
engine::Task<> RunCountdown(Countdown countdown, engine::CancellationToken token);

// What a paid offer does once its ad has paid out.
struct OfferReward {
  foundation::Resource& resource;
  std::string source;
  // False when the advantage can no longer be given (the offer was withdrawn or its turn is over);
  // then nothing is credited, charged or reported.
  std::function<bool()> canApply;
  std::function<void()> apply;
};

// The award, the advantage, then the spend of the same unit; nothing at all when the advantage can
// no longer be given.
void GrantOfferReward(const OfferReward& reward);

// The rewarded button of an offer: asks for an ad on the offer's placement and applies the reward.
// A press while the advantage can no longer be given asks for nothing: that ad would pay for nothing.
class UI_OfferRewardedButton : public widgets::UI_DoubleButton {
 public:
  UI_OfferRewardedButton(foundation::RewardedAdsHandler& ads, std::string placement, OfferReward reward)
      : UI_DoubleButton(ads, [this] { GetReward(); }, std::move(placement)), reward_(std::move(reward)) {}

  // Runs when the ad pays out.
  void GetReward() { GrantOfferReward(reward_); }

 protected:
  void OnButtonClick() override;

 private:
  OfferReward reward_;
};

}  // namespace hud
