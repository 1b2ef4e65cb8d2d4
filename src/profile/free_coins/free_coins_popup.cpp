/*
 * Runs a reward popup from opening to payout. Activation draws the reward items and listens for
 * network changes; collecting locks the panel, shows the top bar's panels, credits the list with
 * its flights and closes after a wait. The isBusy_ flag ties these together: it blocks a second
 * collection and keeps a network loss from closing the popup halfway. The collect button raises
 * its event from the ad's callback, and a separate controller decides whether that button is
 * visible.
 */
#include "profile/free_coins/free_coins_popup.hpp"

#include "engine/task/frame_loop.hpp"
#include "engine/ui/canvas_group.hpp"
#include "foundation/ui/ui_transition.hpp"
#include "profile/ui/reward_items.hpp"

namespace profile {

UI_FreeCoinsPopup::UI_FreeCoinsPopup(foundation::UISystem& ui, foundation::UIStateBase& state, widgets::Kit& kit,
                                     FreeCoinsLayout layout, Services services)
    : UIBehaviour(ui, {&state}, foundation::PopupTransition(0.25f, "card_root")),
      state_(state),
      kit_(kit),
      layout_(std::move(layout)),
      services_(services) {}

void UI_FreeCoinsPopup::Awake() {
  UIBehaviour::Awake();
  closeClicks_ = layout_.close.clicked.Subscribe([this] { Close(); });
}

void UI_FreeCoinsPopup::ActivateContent() {
  UIBehaviour::ActivateContent();
  isBusy_ = false;
  connection_ = services_.internetReachability.onInternetConnectionChanged.Subscribe(
      [this](bool online) { ConnectionChanged(online); });
  services_.audioController.PlayCongratulations();
  if (auto* group = layout_.rewardsPanel.Get<engine::ui::CanvasGroup>()) group->interactable = true;
  CreateRewards(false);
}

void UI_FreeCoinsPopup::DeactivateContent() {
  UIBehaviour::DeactivateContent();
  // Only the network subscription follows the content's activation, so a closed popup ignores
  // connection changes; the close click stays subscribed from Awake on.
  connection_.Reset();
}

void UI_FreeCoinsPopup::CreateRewards(bool doubledReward) {
  ShowRewardItems(kit_, layout_.rewardsParent, services_.profileHandler, services_.profileHandler.GetFreeCoinsReward(),
                  doubledReward, false);
}

void UI_FreeCoinsPopup::ConnectionChanged(bool online) {
  if (!online && !isBusy_) Close();
}

// Only the popup itself: it may have been closed already, and then whatever shows now stays.
void UI_FreeCoinsPopup::Close() {
  if (uiSystem.CurrentState() == &state_) uiSystem.OnBack();
}

void UI_FreeCoinsPopup::CollectRewards(bool doubleReward) { Collect(doubleReward).Detach(); }

engine::Task<> UI_FreeCoinsPopup::Collect(bool doubleReward) {
  if (isBusy_) co_return;
  // Set before the first wait, so a second call made while this one is suspended returns at once.
  isBusy_ = true;
  if (auto* group = layout_.rewardsPanel.Get<engine::ui::CanvasGroup>()) group->interactable = false;
  // Activation drew the items with single amounts, so a doubled collection has to draw them again.
  if (doubleReward) CreateRewards(true);
  auto& profile = services_.profileHandler;
  auto& bar = services_.resourcesPanel;
  auto rewards = profile.GetFreeCoinsReward();
  std::vector<std::string> names;
  for (const auto& reward : rewards) names.push_back(reward.reward);
  // Shown first: a panel that wakes shows its placeholder until its counter is set.
  bar.ShowPanels(names);
  for (const auto& name : names) {
    if (auto* counter = bar.GetPanelCounter(name)) counter->SetCounter();
  }
  co_await engine::Delay(kBeforeFlights, LifetimeToken());
  // The list goes in with its plain amounts and the doubling as a separate flag. The task is
  // detached, so the closing delay below starts right away instead of waiting for the crediting to
  // finish.
  profile.AddRewards("free_coins", doubleReward, profile.GetFreeCoinsReward(), FlightsTo(rewards)).Detach();
  co_await engine::Delay(kBeforeClose, LifetimeToken());
  isBusy_ = false;
  Close();
}

Flights UI_FreeCoinsPopup::FlightsTo(const std::vector<foundation::RewardConfig>& rewards) {
  auto& audio = services_.audioController;
  return FlightsToBar(GetNode(), services_.resourcesPanel, rewards, RewardItemPositions(layout_.rewardsParent),
                      [&audio] { audio.PlayCoins(); });
}

void UI_FreeCoinsCollectButton::OnButtonClick() {
  // The ad's callback may come after the button is destroyed, so it holds a handle and tests it.
  // The timers resume either way, through the ads handler captured by reference.
  engine::Handle<UI_FreeCoinsCollectButton> self(this);
  auto& ads = rewardedAds_;
  rewardedAds_.ShowRewardAd(adSource_, [self, &ads] {
    if (auto* button = self.Get(); button && button->onRewardedEvent_) button->onRewardedEvent_();
    ads.ResumeTimers();
  });
}

void UI_FreeCoinsController::Activated() {
  UI_DoubleButtonController::Activated();
  // The connection value passed in is ignored because OnLoaded reads all three conditions afresh;
  // the direct call below sets the state that holds at activation.
  connection_ = internetReachability_.onInternetConnectionChanged.Subscribe([this](bool) { OnLoaded(); });
  OnLoaded();
}

void UI_FreeCoinsController::Deactivated() {
  UI_DoubleButtonController::Deactivated();
  connection_.Reset();
}

void UI_FreeCoinsController::OnLoaded() {
  const bool shown = AdsSystem().IsReady() && freeCoinsEnabled_.Value() && internetReachability_.hasInternet();
  DoubleButton().SetActive(shown);
  Arrange(shown);
}

UI_FreeCoinsPopup& BuildFreeCoinsPopup(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                                       foundation::UIStateBase& state, UI_FreeCoinsPopup::Services services) {
  auto layout = BuildFreeCoinsLayout(kit, canvas);
  // Taken before the call below moves the layout into the popup.
  auto& root = layout.root;
  return root.Add<UI_FreeCoinsPopup>(ui, state, kit, std::move(layout), services);
}

}  // namespace profile
