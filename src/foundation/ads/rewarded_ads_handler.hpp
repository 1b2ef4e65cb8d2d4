// The game's one front for rewarded ads. Each request raises the pause flag that the turn clock and
// the offers' countdowns obey, counts against today in a stored per-day tally, and brings the
// outcome back on the main thread. It also decides whether a placement shows its high-CPM button:
// a rewarded button offered only while a well-paying ad is loaded and the player has not watched
// many ads lately, as the remote placement record says.
//
// However an ad ends the timers run again: a closed or missing ad clears the flag itself, and after
// a reward the caller resumes them once its reward is applied, or the handler does so a moment later
// for a caller that never does.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/core/handle.hpp"
#include "engine/scene/routines.hpp"
#include "foundation/ads/framework_handlers.hpp"
#include "foundation/events/main_dispatcher.hpp"
#include "foundation/remote/records.hpp"

namespace foundation {

class RewardedAdsHandler : public engine::Trackable {
 public:
  // How long after a reward the timers are resumed for a caller that has not done it. Longer than
  // the double button's own second.
  static constexpr double kResumeAfterReward = 2;

  struct Parts {
    TL_RewardedAdsHandler& rewardedAds;
    HighCPMRewardedPlacementData_Configurable& highCpmConfig;
    std::function<int()> globalRoundsPlayed;
    // Test switch: any loaded rewarded ad counts as a high-CPM one.
    BoolVariable& fakeHighCpmAdsEnabled;
    DictionaryVariableLongInt& adsDaysData;
    MainDispatcher& dispatcher;
    engine::Routines& routines;
    // The start of today's local date in seconds, read as if it were UTC.
    std::function<int64_t()> today;
    // Logs that no ad could be shown for the placement, straight to the analytics service.
    std::function<void(const std::string& placement)> reportUnavailable;
  };

  explicit RewardedAdsHandler(Parts parts) : parts_(std::move(parts)) {}

  // Any action may be empty. The reward and no-reward outcomes come on the main thread in a later
  // frame; the not-loaded one at once.
  void ShowRewardAd(const std::string& placement, std::function<void()> rewardAction,
                    std::function<void()> notRewardedAction = {}, std::function<void()> notLoadedAction = {});
  bool PauseTimers() const { return pauseTimers_; }
  void ResumeTimers() { pauseTimers_ = false; }
  bool IsAdReady() const { return parts_.rewardedAds.IsLoaded() && parts_.rewardedAds.IsReady(); }
  bool ShowHighCPMButton(const std::string& placement) const;
  bool IsHighCPMLoaded() const;

  // Fewer than `adsWatched` requests over the `adsWatchedDays` days that end with `today`.
  static bool IsFewAdsConditionValid(const std::map<int64_t, int>& adsData, int adsWatched, int adsWatchedDays,
                                     int64_t today);
  static constexpr int64_t kDaySeconds = 86400;

 private:
  void CountRequest();
  void OnAdUnavailable(const std::string& placement);
  void Rewarded(uint64_t request);

  Parts parts_;
  bool pauseTimers_ = false;
  // Numbers the requests, so that a late resume does not cut a newer request's pause short.
  uint64_t request_ = 0;
};

}  // namespace foundation
