/*
 * Builds the wheel and prize popups over one `LuckySpin`, and puts a button on the home screen
 * that opens the wheel through its state. The constructor first settles a prize left from an
 * earlier run, then builds the popups, which share that object and the profile's handler.
 * `AddHomeButton` is a separate step because it needs the home screen's layout.
 */
#include "app/lucky_spin.hpp"

#include "engine/core/log.hpp"
#include "profile/lucky_spin/lucky_spin_feature.hpp"
#include "profile/lucky_spin/lucky_spin_popup.hpp"
#include "widgets/art.hpp"
#include "widgets/binding.hpp"
#include "widgets/buttons.hpp"
#include "widgets/type.hpp"

namespace app {
namespace {
// Over the shell's popups, under the no-video popup, the level-up popup and the top bar.
constexpr int kWheelOrder = 32;
// Higher than the wheel's order, so that the prize covers the wheel it was won on.
constexpr int kPrizeOrder = 34;
// Left of the title, across from the die.
constexpr glm::vec2 kHomeButtonAt{-400, -500};
// The anchor in the middle of the parent's top edge. With the offset above, the button stands 400
// units left of the middle and 500 below the top.
constexpr glm::vec2 kTop{0.5f, 1};
}  // namespace

LuckySpinScreens::LuckySpinScreens(widgets::Kit& kit, Services& services, engine::Node& canvas,
                                   profile::UI_ResourcesTopPanel& topPanel)
    : kit_(kit), services_(services), random_(static_cast<uint64_t>(services.WallClock().Now() * 1000)) {
  auto& profile = services.Profile();
  auto& states = services.states;
  // Made before the popups because both keep a reference to it. It draws from this object's own
  // random source, seeded from the clock with three decimals kept: a time of 12.345 gives 12345.
  luckySpin_ = std::make_unique<profile::LuckySpin>(
      profile::LuckySpin::Parts{.variables = profile.LuckySpin(),
                                .spins = profile.GetInventory().Get(profile::Stock::LuckySpin),
                                .profileHandler = profile.Handler(),
                                .random = random_});
  // Pays before the wheel can be opened, so that a prize interrupted by the end of the last run is
  // not lost. The log line appears only when there was one to pay.
  if (luckySpin_->Collect(false)) engine::log::Info("LuckySpin", "Paid the prize of a spin the last run left unpaid");

  auto& wheel = profile::BuildLuckySpinPopup(kit, canvas, services.ui, states.luckySpin,
                                             {.luckySpin = *luckySpin_,
                                              .profileHandler = profile.Handler(),
                                              .rewardedAds = services.GetAds().rewarded,
                                              .audio = services.Audio(),
                                              .prizeState = states.luckySpinPrize,
                                              .noAdsState = states.adNotLoaded,
                                              .inputBlocked = services.globalInputBlocked,
                                              .backKey = &services.backKey});
  wheel.GetNode().SetSortingOrder(kWheelOrder);
  auto& prize = profile::BuildLuckySpinPrizePopup(kit, canvas, services.ui, states.luckySpinPrize,
                                                  {.luckySpin = *luckySpin_,
                                                   .profileHandler = profile.Handler(),
                                                   .resourcesPanel = topPanel,
                                                   .audio = services.Audio()});
  prize.GetNode().SetSortingOrder(kPrizeOrder);
  const auto& layout = prize.Layout();
  // Hands the doubling logic the panel and both of its buttons, together with the way to collect:
  // `CollectReward(true)` is what pays the doubled prize.
  AddDoubleCollect(services.GetAds(), {.panel = layout.rewardsPanel,
                                       .doubled = layout.buttons.doubled.node,
                                       .collect = layout.buttons.collect.node,
                                       .bottom = profile::kPrizeCollectBottom,
                                       .collectDoubled = [&prize] { prize.CollectReward(true); }});
}

void LuckySpinScreens::AddHomeButton(const shell::HomeLayout& home) {
  auto& services = services_;
  // Button and caption share this root, so showing or hiding the feature takes a single node.
  auto& root = widgets::Add(home.content, "lucky_spin_feature", widgets::Place::At(kTop, kHomeButtonAt, {200, 160}));
  // The click only activates the state; the wheel popup built in the constructor on that state
  // does the rest.
  widgets::MakeRoundButton(kit_, root,
                           {.name = "lucky_spin",
                            .color = widgets::ButtonColor::Purple,
                            .place = widgets::Place::At(kTop, {0, 0}, {140, 140}),
                            .icon = art::rewards::lucky_spin,
                            .onClick = [&services] { services.states.luckySpin.Activate(); }});
  // The name sits over the button's lower rim, clear of the title under it.
  widgets::Text(kit_, root, "caption", "lucky_spin", widgets::Place::At({0.5f, 0}, {0, 0}, {200, 50}),
                {.type = widgets::Type::Heading, .lip = widgets::palette::kInk});
  // On the screen's content, which stays active while the feature's root comes and goes.
  home.content.Add<profile::UI_LuckySpinFeature>(
      profile::UI_LuckySpinFeature::Parts{.variables = services.Profile().LuckySpin(),
                                          .roundsCompleted = services.Profile().Stored().globalRoundsPlayed,
                                          .root = root});
}

}  // namespace app
