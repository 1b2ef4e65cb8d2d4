#include "profile/lucky_spin/lucky_spin_popup.hpp"

#include <cmath>

#include "engine/task/frame_loop.hpp"
#include "engine/tween/node_tweens.hpp"
#include "engine/ui/canvas_group.hpp"
#include "foundation/localization/localizer.hpp"
#include "foundation/ui/ui_transition.hpp"
#include "profile/ui/reward_items.hpp"
#include "widgets/art.hpp"
#include "widgets/buttons.hpp"

namespace profile {
namespace {
// An unlit bulb keeps a little of its glow.
constexpr engine::Color kBulbOff{1, 1, 1, 0.3f};

void SetKey(engine::Label* label, const char* key) {
  if (!label) return;
  if (auto* localized = label->GetNode().Get<foundation::LocalizedLabel>()) localized->SetKey(key);
}
}  // namespace

UI_LuckySpinPopup::UI_LuckySpinPopup(foundation::UISystem& ui, foundation::UIStateBase& state, LuckySpinLayout layout,
                                     Services services)
    : UIBehaviour(ui, {&state}, foundation::PopupTransition(0.25f, "card_root")),
      state_(state),
      layout_(std::move(layout)),
      services_(services) {}

void UI_LuckySpinPopup::Awake() {
  UIBehaviour::Awake();
  clicks_ += layout_.spin.control.clicked.Subscribe([this] { OnSpinButton(); });
  clicks_ += layout_.close.clicked.Subscribe([this] {
    if (!IsBusy() && uiSystem.CurrentState() == &state_) uiSystem.OnBack();
  });
  // Closed mid-spin, the wheel would turn on unseen and its prize wait for the next opening.
  if (services_.backKey)
    backHeld_ = services_.backKey->TakeFirst([this] { return IsBusy() && uiSystem.CurrentState() == &state_; });
}

void UI_LuckySpinPopup::ActivateContent() {
  UIBehaviour::ActivateContent();
  spinsChanged_ = services_.luckySpin.Spins().Subscribe([this] { Refresh(); });
  coinsChanged_ = services_.luckySpin.Spins().HardCurrency().Subscribe([this] { Refresh(); });
  pendingChanged_ = services_.luckySpin.OnPendingChanged([this] { Refresh(); });
  ShowPrizes();
  Refresh();
  // A prize won before the popup last closed, or before the game was last stopped, is shown
  // where the wheel stopped for it.
  const auto& pending = services_.luckySpin.Pending();
  if (pending.IsSet() && !spinning_) {
    SetRotation(SpinTarget(0, pending.slice));
    OpenPrizeSoon().Detach();
  }
}

void UI_LuckySpinPopup::DeactivateContent() {
  UIBehaviour::DeactivateContent();
  spinsChanged_.Reset();
  coinsChanged_.Reset();
  pendingChanged_.Reset();
}

void UI_LuckySpinPopup::ShowPrizes() {
  const auto& prizes = services_.luckySpin.Prizes();
  for (size_t i = 0; i < layout_.slices.size() && i < prizes.size(); ++i) {
    ShowWheelPrize(layout_.slices[i], prizes[i], services_.profileHandler);
  }
}

void UI_LuckySpinPopup::Refresh() {
  auto& spins = services_.luckySpin.Spins();
  // While the wheel turns or its prize waits the button is grey and offers no payment for the next
  // spin yet; a tap then does nothing. It stays opaque over the screen under the popup.
  const bool usable = !spinning_ && !services_.luckySpin.Pending().IsSet();
  const auto payment = usable ? services_.luckySpin.Payment() : SpinPayment::Spin;
  layout_.stockBadge.SetActive(spins.Value() > 0);
  layout_.stockCount.SetPlainText(std::to_string(spins.Value()));
  layout_.priceTag.SetActive(payment == SpinPayment::BuyWithCoins);
  layout_.price.SetPlainText(std::to_string(spins.Cost()));
  widgets::ShowButtonIcon(layout_.spin, payment == SpinPayment::RewardedAd);
  SetKey(layout_.spin.label, payment == SpinPayment::BuyWithCoins ? "lucky_spin_buy" : "lucky_spin_spin");
  layout_.spin.body.sprite = usable ? art::ui::button_green : art::ui::button_grey;
}

void UI_LuckySpinPopup::OnSpinButton() {
  if (spinning_ || services_.luckySpin.Pending().IsSet()) return;
  switch (services_.luckySpin.Payment()) {
    case SpinPayment::Spin:
      StartSpin();
      break;
    case SpinPayment::BuyWithCoins:
      // The bought spin waits for the next tap, which the refreshed button now offers.
      if (!services_.luckySpin.BuySpin()) ShowRewardedAd();
      break;
    case SpinPayment::RewardedAd:
      ShowRewardedAd();
      break;
  }
}

void UI_LuckySpinPopup::ShowRewardedAd() {
  engine::Handle<UI_LuckySpinPopup> self(this);
  auto& luckySpin = services_.luckySpin;
  auto& ads = services_.rewardedAds;
  ads.ShowRewardAd(
      kPlacement,
      [self, &luckySpin, &ads] {
        // The spin is the player's once the ad has paid, even if the wheel has gone meanwhile.
        luckySpin.AwardSpinFromAd();
        ads.ResumeTimers();
        if (auto* popup = self.Get(); popup && popup->uiSystem.CurrentState() == &popup->state_) popup->StartSpin();
      },
      {},
      [self] {
        if (auto* popup = self.Get()) popup->OpenNoAdsSoon().Detach();
      });
}

engine::Task<> UI_LuckySpinPopup::OpenNoAdsSoon() {
  co_await engine::Delay(kNoAdsDelay, LifetimeToken());
  if (uiSystem.CurrentState() != &services_.noAdsState) services_.noAdsState.Activate();
}

void UI_LuckySpinPopup::StartSpin() {
  auto slice = services_.luckySpin.Spin();
  if (!slice) return;
  // Counted from a whole turn, so that a wheel left on a prize starts its next spin from there; set
  // before the spin, so that the jump back ticks nothing.
  const float from = std::fmod(rotation_, 360.0f);
  SetRotation(from);
  spinning_ = true;
  services_.inputBlocked.AddProcess(kSpinProcess);
  Refresh();
  engine::tween::Float(*this, from, SpinTarget(from, *slice), kSpinSeconds, [this](float r) { SetRotation(r); })
      .SetEase(engine::Ease::OutQuart)
      .OnComplete([this] { Stopped(); });
}

void UI_LuckySpinPopup::SetRotation(float rotation) {
  if (spinning_ && BordersPassed(rotation) != BordersPassed(rotation_)) services_.audio.PlayWheelTick();
  rotation_ = rotation;
  layout_.wheel.SetLocalEuler({0, 0, -rotation});
}

void UI_LuckySpinPopup::Stopped() {
  spinning_ = false;
  services_.inputBlocked.RemoveProcess(kSpinProcess);
  Refresh();
  services_.audio.PlayWheelWin();
  engine::tween::PunchScale(layout_.pointer, glm::vec3(0.2f), 0.4f);
  OpenPrizeSoon().Detach();
}

engine::Task<> UI_LuckySpinPopup::OpenPrizeSoon() {
  awaitingPrize_ = true;
  co_await engine::Delay(kBeforePrize, LifetimeToken());
  awaitingPrize_ = false;
  if (services_.luckySpin.Pending().IsSet() && uiSystem.CurrentState() == &state_) services_.prizeState.Activate();
}

void UI_LuckySpinPopup::Update(float deltaSeconds) {
  bulbClock_ += deltaSeconds;
  const float step = spinning_ ? kBulbStepSpinning : kBulbStepResting;
  if (bulbClock_ < step) return;
  bulbClock_ = 0;
  ++bulbPhase_;
  LightBulbs();
}

// At rest every other bulb is lit, in turns; while spinning a pair of lit bulbs chases round.
void UI_LuckySpinPopup::LightBulbs() {
  for (int i = 0; i < kWheelBulbs; ++i) {
    const bool lit = spinning_ ? (i + bulbPhase_) % 4 < 2 : (i + bulbPhase_) % 2 == 0;
    layout_.bulbs[size_t(i)]->color = lit ? engine::Color::White() : kBulbOff;
  }
}

UI_LuckySpinRewardHandler::UI_LuckySpinRewardHandler(foundation::UISystem& ui, foundation::UIStateBase& state,
                                                     widgets::Kit& kit, LuckySpinPrizeLayout layout, Services services)
    : UIBehaviour(ui, {&state}, foundation::PopupTransition(0.25f, "card_root")),
      state_(state),
      kit_(kit),
      layout_(std::move(layout)),
      services_(services) {}

void UI_LuckySpinRewardHandler::Awake() {
  UIBehaviour::Awake();
  clicks_ = layout_.buttons.collect.control.clicked.Subscribe([this] { CollectReward(false); });
}

void UI_LuckySpinRewardHandler::ActivateContent() {
  UIBehaviour::ActivateContent();
  collecting_ = false;
  if (auto* group = layout_.rewardsPanel.Get<engine::ui::CanvasGroup>()) group->interactable = true;
  services_.audio.PlayBoxOpen();
  CreateRewards(false);
}

// Closed with the prize unpaid, as by the back key: it is paid as it stands, never lost.
void UI_LuckySpinRewardHandler::DeactivateContent() {
  UIBehaviour::DeactivateContent();
  if (!collecting_) services_.luckySpin.Collect(false);
}

void UI_LuckySpinRewardHandler::CreateRewards(bool doubled) {
  ShowRewardItems(kit_, layout_.rewardsParent, services_.profileHandler, services_.luckySpin.PendingRewards(), doubled,
                  true);
}

void UI_LuckySpinRewardHandler::CollectReward(bool doubleReward) { Collect(doubleReward).Detach(); }

engine::Task<> UI_LuckySpinRewardHandler::Collect(bool doubleReward) {
  // The plain collect and the doubled one may both arrive, in either order: only the first counts.
  if (collecting_ || !services_.luckySpin.Pending().IsSet()) co_return;
  collecting_ = true;
  if (auto* group = layout_.rewardsPanel.Get<engine::ui::CanvasGroup>()) group->interactable = false;
  if (doubleReward) CreateRewards(true);
  auto rewards = services_.luckySpin.PendingRewards();
  auto& bar = services_.resourcesPanel;
  std::vector<std::string> names;
  for (const auto& reward : rewards) names.push_back(reward.reward);
  bar.ShowPanels(names);
  for (const auto& name : names) {
    if (auto* counter = bar.GetPanelCounter(name)) counter->SetCounter();
  }
  co_await engine::Delay(kBeforeFlights, LifetimeToken());
  services_.luckySpin.Collect(doubleReward, FlightsTo(rewards));
  co_await engine::Delay(kBeforeClose, LifetimeToken());
  if (uiSystem.CurrentState() == &state_) uiSystem.OnBack();
}

Flights UI_LuckySpinRewardHandler::FlightsTo(const std::vector<foundation::RewardConfig>& rewards) {
  auto& audio = services_.audio;
  return FlightsToBar(GetNode(), services_.resourcesPanel, rewards, RewardItemPositions(layout_.rewardsParent),
                      [&audio] { audio.PlayCoins(); });
}

UI_LuckySpinPopup& BuildLuckySpinPopup(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                                       foundation::UIStateBase& state, UI_LuckySpinPopup::Services services) {
  auto layout = BuildLuckySpinLayout(kit, canvas);
  auto& root = layout.root;
  return root.Add<UI_LuckySpinPopup>(ui, state, std::move(layout), services);
}

UI_LuckySpinRewardHandler& BuildLuckySpinPrizePopup(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                                                    foundation::UIStateBase& state,
                                                    UI_LuckySpinRewardHandler::Services services) {
  auto layout = BuildLuckySpinPrizeLayout(kit, canvas);
  auto& root = layout.root;
  return root.Add<UI_LuckySpinRewardHandler>(ui, state, kit, std::move(layout), services);
}

}  // namespace profile
