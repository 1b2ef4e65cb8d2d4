/*
 * Wraps the ads service's rewarded handler with a timer pause, a daily count and delivery on the
 * main thread. `ShowRewardAd` pauses and counts first, then passes on three closures, each of
 * which leads back to `ResumeTimers`. The button check reads the same daily count, so requests
 * made here influence whether the button is offered later.
 */
#include "foundation/ads/rewarded_ads_handler.hpp"

#include <algorithm>

namespace foundation {

void RewardedAdsHandler::ShowRewardAd(const std::string& placement, std::function<void()> rewardAction,
                                      std::function<void()> notRewardedAction, std::function<void()> notLoadedAction) {
  const uint64_t request = ++request_;
  pauseTimers_ = true;
  // Counted before the outcome is known, so a request that finds no ad counts as well.
  CountRequest();
  std::string result;
  parts_.rewardedAds.AttemptShow(
      placement, result,
      [this, request, reward = std::move(rewardAction)] {
        parts_.dispatcher.RunOnMain([this, request, reward] {
          if (reward) reward();
          Rewarded(request);
        });
      },
      [this, notRewarded = std::move(notRewardedAction)] {
        parts_.dispatcher.RunOnMain([this, notRewarded] {
          if (notRewarded) notRewarded();
          ResumeTimers();
        });
      },
      [this, placement, notLoaded = std::move(notLoadedAction)] {
        if (notLoaded) notLoaded();
        OnAdUnavailable(placement);
      });
}

void RewardedAdsHandler::Rewarded(uint64_t request) {
  parts_.routines.After(*this, kResumeAfterReward, [this, request] {
    // If request 1 is rewarded and request 2 starts within the delay, `request_` is already 2 when
    // this runs for 1, and the pause of the newer request stays.
    if (request == request_) ResumeTimers();
  });
}

void RewardedAdsHandler::CountRequest() {
  auto& tally = parts_.adsDaysData;
  ++tally.Edit()[parts_.today()];
  tally.ForceSerialize();
}

void RewardedAdsHandler::OnAdUnavailable(const std::string& placement) {
  if (parts_.reportUnavailable) parts_.reportUnavailable(placement);
  ResumeTimers();
}

bool RewardedAdsHandler::ShowHighCPMButton(const std::string& placement) const {
  const auto& placements = parts_.highCpmConfig.Value().placements;
  auto entry = std::ranges::find(placements, placement, &PlacementData::placement);
  if (entry == placements.end() || !entry->enabled) return false;
  const int rounds = parts_.globalRoundsPlayed ? parts_.globalRoundsPlayed() : 0;
  if (rounds < entry->unlock_level) return false;
  const bool highCpm = IsHighCPMLoaded();
  // Forcing skips only the test of recently watched ads; the placement must still be enabled and
  // unlocked, and a high-CPM ad loaded.
  if (entry->force_if_high_CPM && highCpm) return true;
  if (!highCpm) return false;
  return IsFewAdsConditionValid(parts_.adsDaysData.Value(), entry->ads_data.ads_watched, entry->ads_data.days,
                                parts_.today());
}

bool RewardedAdsHandler::IsHighCPMLoaded() const {
  auto& ads = parts_.rewardedAds;
  if (!ads.IsLoaded() || !ads.IsReady()) return false;
  if (parts_.fakeHighCpmAdsEnabled.Value()) return true;
  const auto* best = ads.GetHighestPriorityLoadedAd();
  return best && best->Record().is_high_cpm;
}

bool RewardedAdsHandler::IsFewAdsConditionValid(const std::map<int64_t, int>& adsData, int adsWatched,
                                                int adsWatchedDays, int64_t today) {
  int sum = 0;
  for (int i = 0; i < adsWatchedDays; ++i) {
    // Keys are matched exactly, so they must be day starts. For 3 days ending at 864000 it adds up
    // the entries at 864000, 777600 and 691200; a day without an entry adds nothing. A sum equal
    // to `adsWatched` already fails.
    if (auto day = adsData.find(today - i * kDaySeconds); day != adsData.end()) sum += day->second;
  }
  return sum < adsWatched;
}

}  // namespace foundation
