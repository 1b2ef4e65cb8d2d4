/*
 * Builds the free coins' popup and home's two free reward buttons, which all pay through rewarded
 * ads. The constructor makes the controller and the popup, and turns the popup's collect into an
 * ad button. SummaryFeatures lets the match's summary reach that controller, and AddHomeButtons
 * fits the coins and experience buttons into home's top bar once its layout exists.
 */
#include "app/free_coins.hpp"

#include "profile/free_coins/free_reward_buttons.hpp"
#include "profile/ui/free_reward_button.hpp"
#include "widgets/art.hpp"

namespace app {
namespace {
// Over the match's summaries and the review prompt, under the level-up popup and the top bar.
constexpr int kPopupOrder = 38;
// The buttons stand under the coins and under the level, clear of the portrait and the gear.
constexpr glm::vec2 kFreeCoinsAt{-190, -175};
// The signs follow the corner each button is given in AddHomeButtons: coins go left from {1, 1},
// experience goes right from {0, 1}, and both go down.
constexpr glm::vec2 kFreeExpAt{184, -175};
}  // namespace

// The kit and the top panel are kept as references because AddHomeButtons needs them again later.
FreeCoins::FreeCoins(widgets::Kit& kit, Services& services, engine::Node& canvas,
                     profile::UI_ResourcesTopPanel& topPanel)
    : kit_(kit), services_(services), topPanel_(topPanel) {
  auto& profile = services.Profile();
  auto& variables = profile.FreeCoins();
  auto& ads = services.GetAds();
  // The controller gets the ads service itself, while the buttons further down go through the
  // game's rewarded front.
  controller_ = std::make_unique<profile::FreeCoinsController>(
      profile::FreeCoinsController::Parts{.uiSystem = services.ui,
                                          .rewardedAds = ads.system.rewardedAds,
                                          .freeCoinsState = services.states.freeCoins,
                                          .mainState = services.states.home,
                                          .roundsPlayed = profile.Stored().globalRoundsPlayed,
                                          .internetReachability = services.Reachability(),
                                          .routines = services.GetEngine().GetRoutines(),
                                          .tuning = variables.Tuning()});
  // The popup and the controller share the freeCoins state, so activating it from either side
  // concerns the same popup.
  auto& popup = profile::BuildFreeCoinsPopup(kit, canvas, services.ui, services.states.freeCoins,
                                             {.profileHandler = profile.Handler(),
                                              .resourcesPanel = topPanel,
                                              .audioController = services.Audio(),
                                              .internetReachability = services.Reachability()});
  popup.GetNode().SetSortingOrder(kPopupOrder);
  const auto& layout = popup.Layout();
  auto& collect = layout.collect.GetNode();
  // The button component goes on before the controller below, which is given this same node as its
  // double button.
  collect.Add<profile::UI_FreeCoinsCollectButton>(ads.rewarded, [&popup] { popup.CollectRewards(false); });
  // Only the service and the button are filled in. There is no plain collect beside it here, so
  // the grey cover, the delay and the arranging are left at their defaults.
  layout.rewardsPanel.Add<profile::UI_FreeCoinsController>(
      widgets::UI_DoubleButtonController::Parts{.rewardedAds = ads.system.rewardedAds, .doubleButton = collect},
      variables.freeCoinsEnabled, services.Reachability());
}

// The callback captures this object, so the summary may call it only while this object lives.
hud::SummaryFeatures FreeCoins::SummaryFeatures() {
  return {.showFreeCoinsOnResultScreen = [this] { controller_->ShowFreeCoinsOnResultScreen(); },
          .freeCoinsState = &services_.states.freeCoins};
}

// Needs home's top bar complete: the coins node must have a parent, and the profile node must
// already carry its UI_ProfileExp, which is dereferenced below.
void FreeCoins::AddHomeButtons(const shell::HomeLayout& home) {
  auto& services = services_;
  auto& profile = services.Profile();
  auto& variables = profile.FreeCoins();
  auto& ads = services.GetAds();
  auto& random = services.GetEngine().GetRandom();
  const auto& bar = home.topBar;
  // Both buttons are placed in the node that holds the coins, so the two offsets are measured
  // within the same area.
  auto& area = *bar.coins.node.Parent();
  // Asks the rewarded front at each call. Both views get a copy, which refers to the ads object
  // itself and not to this method's local name.
  auto adReady = [&ads] { return ads.rewarded.IsAdReady(); };

  auto coins = profile::MakeFreeRewardButton(kit_, area, "free_coins", art::ui::coin, {1, 1}, kFreeCoinsAt);
  // The button and its view take the same freeCoins variable, so the offer shown and the offer
  // paid have one source.
  coins.button.node.Add<profile::UI_FreeCoinsButton>(
      ads.rewarded,
      profile::UI_FreeCoinsButton::Parts{.freeCoins = variables.freeCoins,
                                         .resourcesPanel = topPanel_,
                                         .profileHandler = profile.Handler(),
                                         .coinsCounter = bar.coins.node.Get<widgets::UI_AnimatedResourceCounter>(),
                                         .flightsParent = home.root,
                                         .random = random});
  // On the bar itself, which stays shown while a button goes away.
  area.Add<profile::UI_FreeRewardButtonView>(variables.freeCoins, coins.amount, coins.button.control, adReady);

  auto exp = profile::MakeFreeRewardButton(kit_, area, "free_exp", art::ui::xp_star, {0, 1}, kFreeExpAt);
  // The experience flies to the node around the level, not to the level's own node.
  auto& star = *bar.level.GetNode().Parent();
  // The flights hang from home's root, not from the bar, as those of the coins do.
  exp.button.node.Add<profile::UI_FreeExpButton>(
      ads.rewarded, profile::UI_FreeExpButton::Parts{.freeExp = variables.freeExp,
                                                     .profileHandler = profile.Handler(),
                                                     .profileExp = *bar.profile.GetNode().Get<profile::UI_ProfileExp>(),
                                                     .audioController = services.Audio(),
                                                     .expTarget = star,
                                                     .flightsParent = home.root,
                                                     .random = random});
  // A second view on the same area, since each view follows one variable and one button.
  area.Add<profile::UI_FreeRewardButtonView>(variables.freeExp, exp.amount, exp.button.control, adReady);
}

}  // namespace app
