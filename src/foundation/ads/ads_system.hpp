// The ads service: the placeholder's ad units and the three handlers over them, and the bus's ads
// commands (show or hide the banner, attempt an interstitial). It comes up once a presenter can draw
// its ads. Ads fill while they are switched on and the device is online; a lost network drops what
// was loaded, and its return starts loading again.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.hpp"
#include "foundation/ads/framework_handlers.hpp"
#include "foundation/bus/subsystem.hpp"
#include "foundation/remote/internet_reachability.hpp"

namespace foundation {

struct AdsUnits {
  std::vector<AdUnitRecord> rewarded;
  std::vector<AdUnitRecord> interstitial;
  AdUnitRecord banner;
};

// The placeholder's own units: two rewarded and two interstitials, of which one each pays well and
// loads more slowly, and one banner.
AdsUnits PlaceholderUnits();

class AdsSystem : public Subsystem {
 public:
  AdsSystem(engine::Routines& routines, const engine::Clock& clock, InternetReachability& reachability,
            InterstitialRules interstitialRules, const AdsUnits& units = PlaceholderUnits());
  ~AdsSystem() override;

  // Comes up with the presenter that draws its ads, and starts loading.
  void Start(AdPresenter& presenter);
  bool Initialized() const { return context_.initialized; }
  // The back key belongs to a full-screen ad while one shows; true when the ad took the press.
  bool TakeBackKey() { return context_.presenter && context_.presenter->OnBackKey(); }
  // Raised once the service is up.
  engine::Event<> initialized;

  // Whether ads fill; on by default.
  void SetFill(bool fill);
  bool Fills() const { return fill_; }

  std::string ToString() const override { return "AdsSystem"; }
  void AddSupportedCommandGroups() override { commands.push_back(&AdsCommands::group); }
  std::any ExecuteCommand(const Command& command, const std::any& parameters) override;

 private:
  struct Units {
    std::vector<std::unique_ptr<PlaceholderAdUnit>> all;
    std::vector<PlaceholderAdUnit*> rewarded;
    std::vector<PlaceholderAdUnit*> interstitial;
    PlaceholderAdUnit* banner = nullptr;
  };
  static Units MakeUnits(const AdsUnits& records, engine::Routines& routines, const AdSupply& supply);
  void ConnectionChanged(bool online);
  void Supply(bool available);

  bool fill_ = true;
  InternetReachability& reachability_;
  AdsContext context_;
  Units units_;

 public:
  TL_RewardedAdsHandler rewardedAds;
  TL_InterstitialAdsHandler interstitialAds;
  TL_BannerAdsHandler bannerAds;

 private:
  engine::Subscription connection_;
};

}  // namespace foundation
