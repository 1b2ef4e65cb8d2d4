/*
 * Builds the ad units from plain records, hands them to the three handlers and keeps them in step
 * with supply. The fill switch and the connection meet in `Supply`, which drops or reloads the
 * units and then lets the banner catch up. `Supply` restarts requests only once `Start` has filled
 * the context that the handlers share.
 */
#include "foundation/ads/ads_system.hpp"

#include "engine/core/log.hpp"

namespace foundation {

AdsUnits PlaceholderUnits() {
  return {.rewarded = {{.id = "rewarded_standard", .revenue = 0.012, .is_high_cpm = false, .load_seconds = 1.5},
                       {.id = "rewarded_premium", .revenue = 0.035, .is_high_cpm = true, .load_seconds = 4}},
          .interstitial = {{.id = "interstitial_standard", .revenue = 0.008, .is_high_cpm = false, .load_seconds = 2},
                           {.id = "interstitial_premium", .revenue = 0.025, .is_high_cpm = true, .load_seconds = 5}},
          .banner = {.id = "banner_standard", .revenue = 0.001, .is_high_cpm = false, .load_seconds = 1}};
}

AdsSystem::Units AdsSystem::MakeUnits(const AdsUnits& records, engine::Routines& routines, const AdSupply& supply) {
  Units units;
  auto make = [&](const AdUnitRecord& record) {
    // `all` owns the unit and the other lists borrow it. Each unit has its own heap allocation, so
    // the borrowed pointers stay valid while `all` grows and when `Units` is moved.
    return units.all.emplace_back(std::make_unique<PlaceholderAdUnit>(record, routines, supply)).get();
  };
  for (const auto& record : records.rewarded) units.rewarded.push_back(make(record));
  for (const auto& record : records.interstitial) units.interstitial.push_back(make(record));
  units.banner = make(records.banner);
  return units;
}

// Members are built in the order of their declaration: the units copy `context_.online`, and the
// handlers take pointers out of `units_`, so `context_`, `units_` and the handlers must stay
// declared in that order.
AdsSystem::AdsSystem(engine::Routines& routines, const engine::Clock& clock, InternetReachability& reachability,
                     InterstitialRules interstitialRules, const AdsUnits& units)
    : reachability_(reachability),
      context_{.online = [&reachability] { return reachability.hasInternet(); }},
      units_(MakeUnits(units, routines, AdSupply{.fills = [this] { return fill_; }, .online = context_.online})),
      rewardedAds(context_, units_.rewarded),
      interstitialAds(context_, units_.interstitial, routines, clock, std::move(interstitialRules)),
      bannerAds(context_, *units_.banner) {
  connection_ = reachability_.onInternetConnectionChanged.Subscribe([this](bool online) { ConnectionChanged(online); });
}

AdsSystem::~AdsSystem() = default;

void AdsSystem::Start(AdPresenter& presenter) {
  context_.presenter = &presenter;
  context_.initialized = true;
  for (auto* unit : units_.rewarded) unit->Load();
  for (auto* unit : units_.interstitial) unit->Load();
  engine::log::Info("Ads", "The placeholder ads are up");
  initialized.Invoke();
  // A banner asked for before the start may already have its ad, but could not be drawn without a
  // presenter. This call draws it.
  bannerAds.Refresh();
}

void AdsSystem::SetFill(bool fill) {
  fill_ = fill;
  Supply(fill && reachability_.hasInternet());
}

void AdsSystem::ConnectionChanged(bool online) { Supply(online && fill_); }

// What was loaded goes when ads can no longer be had, and every unit asks again once they can.
void AdsSystem::Supply(bool available) {
  for (auto& unit : units_.all) {
    if (!available) {
      unit->Drop();
    } else if (context_.initialized) {
      unit->Reload();
    }
  }
  // The banner handler listens only for finished loads, so this call is what tells it of a dropped
  // ad or a lost network.
  bannerAds.Refresh();
}

std::any AdsSystem::ExecuteCommand(const Command& command, const std::any& parameters) {
  // Commands are told apart by address. The pointer form of `any_cast` gives null for another
  // type, so a parameter of the wrong type is ignored without an exception.
  if (&command == &AdsCommands::ShowBanner) {
    if (const auto* visible = std::any_cast<bool>(&parameters)) bannerAds.Show(*visible);
  } else if (&command == &AdsCommands::AttemptShowInterstitial) {
    if (const auto* placement = std::any_cast<std::string>(&parameters))
      interstitialAds.AttemptShow({.placement = *placement});
  }
  return {};
}

}  // namespace foundation
