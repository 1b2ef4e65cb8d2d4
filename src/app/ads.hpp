// The app's ads: the placeholder ads service on the bus, the game's rewarded, interstitial and
// banner fronts over it with their stored tally and remote tuning, and, once the screens exist, the
// placeholder's own ads drawn over them. While the banner shows, the safe area leaves it room; while
// a full-screen ad shows, the back key is the ad's alone.
#pragma once

#include <memory>

#include "foundation/ads/ads_system.hpp"
#include "foundation/ads/rewarded_ads_handler.hpp"
#include "foundation/ads/screen_ads_handlers.hpp"
#include "foundation/remote/configurable.hpp"
#include "foundation/services/analytics_service.hpp"
#include "foundation/ui/safe_area.hpp"
#include "match/gameplay_settings.hpp"
#include "profile/ui/reward_items.hpp"
#include "widgets/ads/placeholder_ads.hpp"

namespace platform {
class WallClock;
}

namespace app {

class Services;

class Ads final : public match::Interstitials {
 public:
  explicit Ads(Services& services);
  ~Ads() override;

  // Draws the ads over the canvas and brings the service up.
  void Present(widgets::Kit& kit, engine::Node& canvas);

  void ShowInterstitial(const std::string& placement) override { interstitials.ShowInterstitial(placement); }
  // The win animation asks the service itself, with no announcement and no wait.
  void ShowInterstitialAtOnce(const std::string& placement) {
    system.interstitialAds.AttemptShow({.placement = placement});
  }

  foundation::IntVariable_Configurable interstitialStart;
  foundation::IntVariable_Configurable interstitialInterval;
  foundation::IntVariable_Configurable highCpmStart;
  foundation::IntVariable_Configurable highCpmForceImpressions;
  foundation::FloatVariable_Configurable delayCollect;
  foundation::BoolVariable fakeHighCpmAdsEnabled;
  foundation::DictionaryVariableLongInt adsDaysData;
  foundation::SimpleEvent onInterstitialWatched;
  // Owned by the bus, which outlives the rest.
  foundation::AdsSystem& system;
  foundation::RewardedAdsHandler rewarded;
  foundation::InterstitialsAdsHandler interstitials;
  foundation::BannerAdsHandler banner;

 private:
  Services& services_;
  std::unique_ptr<widgets::PlaceholderAds> presenter_;
  engine::Subscription bannerChanged_;
  engine::Subscription backKey_;
};

// The doubled collect of a reward screen: the button shows a rewarded ad and, once paid, collects
// doubled; while no ad is ready it stays hidden and the collect takes its place.
struct DoubleCollect {
  engine::Node& panel;
  engine::Node& doubled;
  engine::Node& collect;
  float bottom;
  std::function<void()> collectDoubled;
  // How far the collect goes down while the doubled collect shows.
  float under = profile::kCollectUnderDoubled;
};
void AddDoubleCollect(Ads& ads, DoubleCollect parts);

}  // namespace app
