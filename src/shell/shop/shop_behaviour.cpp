/*
 * Runs the shop screen: sends the buy buttons to the purchase system, shows the timed starter
 * offer and plays the rewards of a purchase. Clicks stay subscribed from Awake on, while purchase
 * and timer events are heard only while the content is active. A completed purchase blocks input,
 * refreshes the offer, flies the rewards to their counters and then frees the input; a failed one
 * just frees it. The starter offer rests on a stored deadline, from which both its visibility and
 * its countdown are worked out.
 */
#include "shell/shop/shop_behaviour.hpp"

#include <cmath>

#include "engine/task/frame_loop.hpp"
#include "engine/tween/node_tweens.hpp"
#include "widgets/binding.hpp"

namespace shell {

std::vector<foundation::RewardConfig> RewardsOf(const foundation::IAPSystem_Pack& pack) {
  std::vector<foundation::RewardConfig> rewards;
  for (const auto& reward : pack.Rewards) rewards.push_back({.reward = reward.resource, .amount = reward.amount});
  return rewards;
}

UI_ShopBehaviour::UI_ShopBehaviour(foundation::UISystem& ui, foundation::UIStateBase& state, ShopLayout layout,
                                   Services services)
    : UIBehaviour(ui, {&state}), layout_(std::move(layout)), services_(std::move(services)) {}

void UI_ShopBehaviour::Awake() {
  UIBehaviour::Awake();
  coinsCounter_ = &layout_.coins.node.Add<widgets::UI_AnimatedResourceCounter>(
      services_.profileHandler.GetInventory().Coins(), &layout_.coins.value);
  auto& iap = services_.iapSystem;
  for (auto& card : layout_.packs) {
    // Each handler copies its card's code, so it does not depend on the layout's list of packs.
    clicks_ += card.buy.clicked.Subscribe([&iap, code = card.code] { iap.Buy(code); });
  }
  auto& ui = uiSystem;
  clicks_ += layout_.close.clicked.Subscribe([&ui] { ui.OnBack_Screen(); });
  clicks_ += layout_.returnButton.clicked.Subscribe([&ui] { ui.OnBack_Screen(); });
  clicks_ += layout_.settingsButton.clicked.Subscribe([this] { services_.openSettings(); });
  // The store's wait shows whenever it is at work, whoever asked.
  clicks_ += iap.loading.Subscribe([waiting = engine::Handle<engine::Node>(layout_.waiting)](bool loading) {
    if (auto* node = waiting.Get()) node->SetActive(loading);
  });
}

void UI_ShopBehaviour::ActivateContent() {
  UIBehaviour::ActivateContent();
  auto& iap = services_.iapSystem;
  // The task goes on after this callback returns, so it is detached and runs through its delays by
  // itself.
  subscriptions_ += iap.onPurchase.Subscribe([this](const std::string& packId) { OnPurchase(packId).Detach(); });
  subscriptions_ += iap.onPurchaseFailed.Subscribe([this](foundation::PurchaseFailure) { OnPurchaseFailed(); });
  subscriptions_ += services_.variables.starterPacktimer.onDisplayValueChanged.Subscribe([this] { UpdateTimer(); });
  // Fetched at each activation, so the countdown follows a change of language made since.
  timeLeftLoc_ = services_.localizer.Text("iap_time_left");
}

void UI_ShopBehaviour::DeactivateContent() {
  UIBehaviour::DeactivateContent();
  subscriptions_.Clear();
}

void UI_ShopBehaviour::OnOpened() {
  UIBehaviour::OnOpened();
  // An earlier visit may have ended with the blocker still up.
  EnableInput();
  coinsCounter_->SetCounter();
  const bool inMatch = services_.isGameplayActive.Value();
  layout_.background.SetActive(!inMatch);
  layout_.topMask.SetActive(!inMatch);
  layout_.settingsButton.GetNode().SetActive(!inMatch);
  layout_.returnButton.GetNode().SetActive(inMatch);
  layout_.contentRoot.SetAnchoredPosition({0, layout_.contentRoot.AnchoredPosition().y});
  // The offer's lifetime starts at the first visit and is never set again.
  if (IsStarterPackNotSet()) {
    // With Now() at 1000 and a duration of 600 the deadline is 1600, and later visits count down
    // to that same moment.
    services_.variables.starterPackDeadline.SetValue(Now() + services_.variables.starterPackDuration.Value());
  }
  ShowStarterPack();
}

// Called at each opening and again after a purchase, so a starter pack just bought disappears at
// once. The countdown is started only for an offer that is shown.
void UI_ShopBehaviour::ShowStarterPack() {
  const bool shown = services_.variables.starterPackEnabled.Value() && !StarterPackExpired() && !StarterPackBought();
  layout_.starterPack.SetActive(shown);
  if (shown) UpdateStarterPackTimer();
}

// The comparison is strict: at the deadline itself the offer still stands.
bool UI_ShopBehaviour::StarterPackExpired() const { return services_.variables.starterPackDeadline.Value() < Now(); }

void UI_ShopBehaviour::UpdateStarterPackTimer() {
  auto& variables = services_.variables;
  // The timer outlives the screen, so its finish reaches the screen only while it exists.
  variables.starterPacktimer.StartWithInitialTime(variables.starterPackDeadline.Value() - Now(),
                                                  [self = engine::Handle<UI_ShopBehaviour>(this)] {
                                                    if (self) self->OnTimerFinish();
                                                  });
  UpdateTimer();
}

void UI_ShopBehaviour::UpdateTimer() {
  const auto& display = services_.variables.starterPacktimer.DisplayValue();
  // A copy, so the placeholder survives for the next tick. "Left {0}" and "05:00" give "Left
  // 05:00"; a text with no placeholder gives way to the time alone.
  auto text = timeLeftLoc_;
  if (auto at = text.find("{0}"); at != std::string::npos) {
    text.replace(at, 3, display);
  } else {
    text = display;
  }
  layout_.starterPackTimer.SetPlainText(text);
}

void UI_ShopBehaviour::OnTimerFinish() { layout_.starterPack.SetActive(false); }

bool UI_ShopBehaviour::InputBlocked() const { return layout_.inputBlocker.GetNode().ActiveSelf(); }

void UI_ShopBehaviour::DisableInput() {
  auto& blocker = layout_.inputBlocker;
  if (blocker.GetNode().ActiveSelf()) return;
  blockerFade_.Kill();
  blocker.color.a = 0;
  blocker.GetNode().SetActive(true);
  blockerFade_ =
      engine::tween::Float(blocker, 0, kBlockerAlpha, kBlockerInSeconds, [&blocker](float a) { blocker.color.a = a; });
}

void UI_ShopBehaviour::EnableInput() {
  auto& blocker = layout_.inputBlocker;
  blockerFade_.Kill();
  // Starts from the present alpha, so cutting a fade-in short causes no jump. The node stays
  // active until the fade ends, and InputBlocked answers true until then.
  blockerFade_ = engine::tween::Float(blocker, blocker.color.a, 0, kBlockerOutSeconds, [&blocker](float a) {
                   blocker.color.a = a;
                 }).OnComplete([node = engine::Handle<engine::Node>(blocker.GetNode())] {
    if (auto* blockerNode = node.Get()) blockerNode->SetActive(false);
  });
}

// The id is taken by value, because the task may still be running when the event's own argument is
// gone.
engine::Task<> UI_ShopBehaviour::OnPurchase(std::string packId) {
  DisableInput();
  // The purchase service has marked the starter pack bought already; the offer goes with it.
  const auto* pack = services_.iapSystem.Pack(packId);
  if (!pack) {
    EnableInput();
    co_return;
  }
  ShowStarterPack();
  auto rewards = RewardsOf(*pack);
  // Awaited, so input stays blocked until the whole display is over; a pack without rewards skips
  // it.
  if (!rewards.empty()) co_await ShowRewards(std::move(rewards));
  EnableInput();
}

void UI_ShopBehaviour::OnPurchaseFailed() { EnableInput(); }

engine::Task<> UI_ShopBehaviour::ShowRewards(std::vector<foundation::RewardConfig> rewards) {
  auto& bar = services_.resourcesPanel;
  std::vector<std::string> names;
  for (const auto& reward : rewards) {
    // Sets the counter to the amount held before the rewards are added, so UpdateWithAnim has a
    // difference to count up on landing.
    if (auto* counter = bar.GetPanelCounter(reward.reward)) counter->SetCounter();
    names.push_back(reward.reward);
  }
  // The coins land on the shop's own counter; their pill in the bar only holds the place.
  bar.ShowPanels(names, {"coins"});
  services_.audio.PlayRewardPanel();
  co_await engine::Delay(kBeforeFlights, LifetimeToken());
  auto& random = services_.random;
  const float barDepth = bar.GetNode().WorldPosition().z;
  auto& coins = *coinsCounter_;
  const glm::vec3 coinsAt = layout_.coins.icon.GetNode().WorldPosition();
  auto& audio = services_.audio;
  // `starts`, `targets` and `callbacks` run in parallel, so each reward adds exactly one entry to
  // each, on either path below.
  profile::Flights flights{.parent = &bar.GetNode()};
  for (const auto& reward : rewards) {
    flights.starts.emplace_back(random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f), barDepth);
    if (reward.reward == "coins") {
      flights.targets.push_back(coinsAt);
      // The counter is held by a handle because a flight may land after the screen is gone; the
      // sound and the extension are called in either case.
      flights.callbacks.emplace_back([counter = engine::Handle<widgets::UI_AnimatedResourceCounter>(coins), &audio,
                                      &partner = services_.zentroveExtension] {
        if (auto* coinsCounter = counter.Get()) coinsCounter->UpdateWithAnim();
        audio.PlayCoins();
        partner.CoinsEarned();
      });
      continue;
    }
    auto* panel = bar.GetPanel(reward.reward);
    auto* counter = bar.GetPanelCounter(reward.reward);
    // A resource with no panel ends at its own starting x and y. Its depth, like that of the
    // others, becomes that of the coins' icon.
    glm::vec3 target = panel ? panel->WorldPosition() : flights.starts.back();
    target.z = coinsAt.z;
    flights.targets.push_back(target);
    flights.callbacks.emplace_back([counter = counter ? engine::Handle<widgets::UI_AnimatedResourceCounter>(*counter)
                                                      : engine::Handle<widgets::UI_AnimatedResourceCounter>(),
                                    &audio] {
      if (auto* panelCounter = counter.Get()) panelCounter->UpdateWithAnim();
      audio.PlayCoins();
    });
  }
  // Both lists are moved away here and must not be read afterwards. The task is detached, so the
  // wait below is a fixed time and does not depend on the last landing.
  services_.profileHandler.AddShopRewards(std::move(rewards), std::move(flights)).Detach();
  // The shop is a screen and keeps no popup of its own: when the display ends nothing is closed, so
  // a popup the player opened meanwhile (the settings, the store's next sheet) stays where it is.
  co_await engine::Delay(kDisplay, LifetimeToken());
}

UI_ShopBehaviour& BuildShop(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                            foundation::UIStateBase& state, UI_ShopBehaviour::Services services) {
  const auto& packs = services.iapSystem.ProductPacks();
  auto& handler = services.profileHandler;
  auto layout = BuildShopLayout(kit, canvas, packs, [&handler](const std::string& name) -> const engine::SpriteFrame& {
    return handler.GetRewardIcon(name);
  });
  // Taken out before the layout is moved into the component.
  auto& root = layout.root;
  return root.Add<UI_ShopBehaviour>(ui, state, std::move(layout), std::move(services));
}

}  // namespace shell
