/*
 * Wires the ads service into the app. The constructor makes the tuning variables, adds the system
 * to the bus with rules that read them, and puts the rewarded, interstitial and banner fronts over
 * that system. The system is started only by Present, once there is a presenter for it and the
 * banner and back key are hooked up. AddDoubleCollect stands apart: it gives a reward panel's two
 * buttons the same rewarded front, ads service and delay variable.
 */
#include "app/ads.hpp"

#include "app/services.hpp"
#include "profile/ui/reward_items.hpp"
#include "widgets/art.hpp"
#include "widgets/shared/double_button.hpp"

namespace app {
namespace {
// One key fills both halves of the identity, so renaming a variable here changes both at once.
foundation::StoredVariable::Identity Stored(const char* key) { return {key, key}; }

// The banner shows on home and goes away over the match and over every popup, which it would
// otherwise cover; a popup closing over home brings it back.
foundation::BannerStates BannerStatesOf(UIStates& states) {
  std::vector<const foundation::UIStateBase*> elsewhere;
  for (auto* state : states.All()) {
    // The empty state goes into neither list. Any other state that All() returns lands here by
    // itself, so a new popup needs no entry of its own.
    if (state != &states.home && state != &states.empty) elsewhere.push_back(state);
  }
  return {.deactivateBannerStates = {},
          .activateBannerStates = {&states.home},
          .bannerActiveStates = {&states.home},
          .bannerInactiveStates = std::move(elsewhere)};
}

// The rules are lambdas, not values, so tuning that changes later is seen the next time a rule is
// asked. They keep references to both arguments and copy nothing from them.
foundation::InterstitialRules RulesOf(Ads& ads, Services& services) {
  return {.interstitialStart = [&ads] { return ads.interstitialStart.Value(); },
          .intervalSeconds = [&ads] { return ads.interstitialInterval.Value(); },
          .levelCounter = [&services] { return services.Profile().Handler().GamesPlayed(); },
          .additionalConditions = {},
          .highCpmStart = [&ads] { return ads.highCpmStart.Value(); },
          .highCpmForceImpressions = [&ads] { return ads.highCpmForceImpressions.Value(); }};
}
}  // namespace

// Members are made in the order the header declares them. The system has to follow the variables,
// which its rules reach through *this, and precede the fronts, which take parts of it. services_
// comes after them all, so the initialisers use the parameter. The last two variables take no
// remote source: they start from false and an empty dictionary.
Ads::Ads(Services& services)
    : interstitialStart(services.variables, services.Remote(), Stored("interstitial_start")),
      interstitialInterval(services.variables, services.Remote(), Stored("interstitial_interval_seconds")),
      highCpmStart(services.variables, services.Remote(), Stored("ad_high_cpm_start")),
      highCpmForceImpressions(services.variables, services.Remote(), Stored("ad_high_cpm_force_impressions")),
      delayCollect(services.variables, services.Remote(), Stored("delay_collect")),
      fakeHighCpmAdsEnabled(services.variables, Stored("fake_high_cpm_ads_enabled"), false),
      adsDaysData(services.variables, Stored("ads_days_data"), {}),
      system(services.bus.AddSystem<foundation::AdsSystem>(services.GetEngine().GetRoutines(),
                                                           services.GetEngine().GetClock(), services.Reachability(),
                                                           RulesOf(*this, services))),
      rewarded({.rewardedAds = system.rewardedAds,
                .highCpmConfig = services.Records().highCpmRewardedPlacements,
                .globalRoundsPlayed = [&services] { return services.Profile().Handler().GlobalRoundsPlayed(); },
                .fakeHighCpmAdsEnabled = fakeHighCpmAdsEnabled,
                .adsDaysData = adsDaysData,
                .dispatcher = services.dispatcher,
                .routines = services.GetEngine().GetRoutines(),
                .today = [&services] { return services.WallClock().LocalDayStart(); },
                .reportUnavailable =
                    [&services](const std::string& placement) {
                      // The placement travels as the event's location, so one event name serves
                      // every placement.
                      services.Analytics().ExecuteCommand(
                          foundation::CustomAnalyticsCommands::LogEvent,
                          foundation::EventWithValue{"ad_unavailable_rewarded", "location", placement});
                    }}),
      interstitials(system.interstitialAds, onInterstitialWatched),
      banner(services.ui, system, services.bus, BannerStatesOf(services.states)),
      services_(services) {}

Ads::~Ads() = default;

// The presenter has to be made first: the banner's callback measures it and Start takes it by
// reference.
void Ads::Present(widgets::Kit& kit, engine::Node& canvas) {
  auto& audio = services_.Audio();
  presenter_ = std::make_unique<widgets::PlaceholderAds>(
      kit, canvas,
      widgets::PlaceholderAdSounds{.opened = [&audio] { audio.PlayWhooshMenu(); },
                                   .rewarded = [&audio] { audio.PlayRewardEffect(); }});
  // Subscribed before Start, so a banner change during the start already moves the safe area. The
  // height is asked again at each change, and a hidden banner gives its room back with 0.
  bannerChanged_ = system.bannerAds.changed.Subscribe(
      [this](bool showing) { services_.safeArea.SetBottomReserve(showing ? presenter_->BannerHeightPixels() : 0); });
  backKey_ = services_.backKey.TakeFirst([this] { return system.TakeBackKey(); });
  system.Start(*presenter_);
}

}  // namespace app

namespace app {

// Adds the button to the doubled node before the controller that is handed that node. The parts
// come by value, so the callback can be moved out of them.
void AddDoubleCollect(Ads& ads, DoubleCollect parts) {
  parts.doubled.Add<widgets::UI_DoubleButton>(ads.rewarded, std::move(parts.collectDoubled));
  // With a remote delay the collect waits under a grey cover that recedes over the countdown.
  auto& wait = widgets::Picture(parts.collect, "collect_wait", art::ui::button_grey, widgets::Place::Fill());
  // A filled picture can be drawn in part, which lets the cover recede. It starts inactive and is
  // left to the controller below.
  wait.mode = engine::Image::Mode::Filled;
  wait.origin = engine::Image::Origin::Right;
  wait.GetNode().SetActive(false);
  // The arranging callback outlives the local parts, so it copies the two distances and holds the
  // collect by handle.
  parts.panel.Add<widgets::UI_DoubleButtonController>(
      widgets::UI_DoubleButtonController::Parts{.rewardedAds = ads.system.rewardedAds,
                                                .doubleButton = parts.doubled,
                                                .grayButton = &wait,
                                                .grayButtonRoot = &parts.panel,
                                                .delayCollect = &ads.delayCollect,
                                                .arrange = [collect = engine::Handle<engine::Node>(parts.collect),
                                                            bottom = parts.bottom, under = parts.under](bool shown) {
                                                  // The handle gives null once the collect node is
                                                  // gone, and there is then nothing to arrange.
                                                  if (auto* node = collect.Get())
                                                    profile::ArrangeCollectButtons(*node, bottom, shown, under);
                                                }});
}

}  // namespace app
