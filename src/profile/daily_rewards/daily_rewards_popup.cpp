#include "profile/daily_rewards/daily_rewards_popup.hpp"

#include <fmt/format.h>

#include "engine/scene/routines.hpp"
#include "engine/tween/node_tweens.hpp"
#include "foundation/localization/localizer.hpp"
#include "foundation/ui/ui_transition.hpp"
#include "profile/daily_rewards/daily_streak.hpp"
#include "profile/ui/reward_items.hpp"
#include "widgets/palette.hpp"

namespace profile {
namespace {
namespace palette = widgets::palette;

constexpr engine::Color kCollectedTint = palette::kGreen.top;
constexpr engine::Color kTodayTint = palette::kOrange.top;
constexpr engine::Color kLaterTint = palette::kBlue.top;
constexpr float kLaterAlpha = 0.5f;

// The collect stands where the video does, or under it while the video is still offered.
constexpr glm::vec2 kCollectAlone{0, 60};
constexpr glm::vec2 kCollectBesideVideo{0, -110};

void Show(engine::Node& node, bool shown) { node.SetActive(shown); }
}  // namespace

UI_DailyRewardsPopup::UI_DailyRewardsPopup(foundation::UISystem& ui, foundation::UIStateBase& state,
                                           DailyRewardsLayout layout, Services services, DailyRewardsVariables& stored,
                                           const foundation::FreeDailyRewardVariable_Configurable& gifts)
    : UIBehaviour(ui, {&state}, foundation::PopupTransition(0.25f, "card_root")),
      state_(state),
      layout_(std::move(layout)),
      services_(services),
      stored_(stored),
      gifts_(gifts) {}

void UI_DailyRewardsPopup::Awake() {
  UIBehaviour::Awake();
  for (auto& card : layout_.days) clicks_ += card.button.clicked.Subscribe([this] { OpenToday(); });
  clicks_ += layout_.adsButton.control.clicked.Subscribe([this] { ClickAds(); });
  clicks_ += layout_.collectHigh.control.clicked.Subscribe([this] { ClickCollect(); });
  clicks_ += layout_.collectLow.control.clicked.Subscribe([this] { ClickCollect(); });
}

std::optional<foundation::RewardConfig> UI_DailyRewardsPopup::GiftOf(int day) const {
  const auto& rewards = gifts_.Value().rewards;
  if (day < 0 || day >= static_cast<int>(rewards.size())) return std::nullopt;
  return rewards[static_cast<size_t>(day)];
}

bool UI_DailyRewardsPopup::IsGiftDue() const {
  const auto today = services_.clock.Local();
  const auto nextDue = stored_.lastRewardedTime.Value();
  if (!DailyStreak::IsDue(nextDue, today)) return false;
  return GiftOf(DailyStreak::DayShown(stored_.lastBonus.Value(), nextDue, today)).has_value();
}

void UI_DailyRewardsPopup::ActivateContent() {
  UIBehaviour::ActivateContent();
  lastBonus_ =
      DailyStreak::DayShown(stored_.lastBonus.Value(), stored_.lastRewardedTime.Value(), services_.clock.Local());
  active_ = true;
  opening_ = adPending_ = collected_ = false;
  firstVisit_ = !stored_.firstAdsShown.Value();
  layout_.buttons.SetLocalScale(0);
  Show(layout_.adsButton.node, false);
  Show(layout_.collectHigh.node, false);
  Show(layout_.collectLow.node, false);
  layout_.collectHigh.node.SetAnchoredPosition(kCollectAlone);
  Show(layout_.tutorialHand.GetNode(), false);
  Show(layout_.gift, false);
  Show(layout_.openingBox, false);
  layout_.fader.color = engine::Color::Black().WithAlpha(0);
  Show(layout_.fader.GetNode(), false);
  if (auto* label = layout_.adsButton.label) {
    if (auto* localized = label->GetNode().Get<foundation::LocalizedLabel>()) {
      localized->SetKey("daily_rewards_multiply", stored_.adsMultiplier.Value());
    }
  }
  SetGifts();
  // Back on top after another popup while today's gift is already taken: nothing is left to do here.
  if (!IsGiftDue()) {
    Show(layout_.cardRoot, false);
    Later(0, [this] { CloseWhenOnTop(); });
    return;
  }
  Show(layout_.cardRoot, true);
  services_.audioController.PlayRewardPanel();
}

void UI_DailyRewardsPopup::DeactivateContent() {
  UIBehaviour::DeactivateContent();
  // First: the tweens killed below complete, and their endings must start nothing new.
  active_ = false;
  for (auto& step : steps_) step.Cancel();
  steps_.clear();
  auto& tweens = engine::TweenSystem::Current();
  for (auto& card : layout_.days) tweens.Kill(card.node, true);
  for (engine::Node* node :
       {&layout_.openingBox, &layout_.openingLid.GetNode(), &layout_.gift, &layout_.giftAmount.GetNode(),
        &layout_.buttons, &layout_.collectLow.node, &layout_.fader.GetNode()}) {
    tweens.Kill(*node, true);
  }
  layout_.tutorialHand.Stop();
}

void UI_DailyRewardsPopup::SetGifts() {
  for (int day = 0; day < static_cast<int>(layout_.days.size()); ++day) {
    auto status = day < lastBonus_    ? DailyRewardGiftStatus::COLLECTED
                  : day == lastBonus_ ? DailyRewardGiftStatus::ACTIVE
                                      : DailyRewardGiftStatus::INACTIVE;
    // A day the remote list has no gift for stays closed.
    if (!GiftOf(day) && status == DailyRewardGiftStatus::ACTIVE) status = DailyRewardGiftStatus::INACTIVE;
    SetCard(layout_.days[static_cast<size_t>(day)], status, day);
  }
}

void UI_DailyRewardsPopup::SetCard(DailyRewardCard& card, DailyRewardGiftStatus status, int day) {
  auto& tweens = engine::TweenSystem::Current();
  tweens.Kill(card.node);
  auto gift = GiftOf(day);
  card.amount.SetText(gift ? fmt::format("+{}", gift->amount) : std::string());
  if (gift) card.icon.sprite = card.badge.sprite = services_.profileHandler.GetRewardIcon(gift->reward);
  const bool collected = status == DailyRewardGiftStatus::COLLECTED;
  const bool today = status == DailyRewardGiftStatus::ACTIVE;
  Show(card.box.GetNode(), !collected);
  Show(card.lid.GetNode(), !collected);
  Show(card.icon.GetNode(), collected);
  Show(card.badge.GetNode(), !collected && gift.has_value());
  Show(card.check.GetNode(), collected);
  // A collected day keeps its gift's picture and its check mark; its amount has been paid.
  Show(card.amount.GetNode(), !collected);
  card.background.color = collected ? kCollectedTint : today ? kTodayTint : kLaterTint;
  card.node.SetGroupAlpha(status == DailyRewardGiftStatus::INACTIVE ? kLaterAlpha : 1);
  card.node.SetAnchoredPosition(DayCardPosition(day, RightToLeft()));
  card.button.SetEnabled(today);
  // Today's card is the way on, as every popup's `continue` is.
  card.node.SetName(today ? "continue" : fmt::format("day_{}", day + 1));
  // The cards pop in one after another, and today's then keeps pulsing.
  card.node.SetLocalScale(0);
  auto pop = engine::tween::ScaleLocal(card.node, 1, kCardPopSeconds);
  pop.SetEase(engine::Ease::OutBack).Delay(kCardPopStagger * static_cast<float>(day));
  if (today) {
    engine::Handle<engine::Node> node(card.node);
    pop.OnComplete([this, node] {
      if (auto* n = node.Get(); n && active_) Pulse(*n);
    });
  }
}

void UI_DailyRewardsPopup::Pulse(engine::Node& card) {
  engine::tween::ScaleLocal(card, kPulseScale, kPulseSeconds)
      .SetEase(engine::Ease::OutSine)
      .Loops(-1, engine::LoopType::Yoyo);
}

void UI_DailyRewardsPopup::OpenToday() {
  if (opening_ || collected_ || lastBonus_ >= static_cast<int>(layout_.days.size())) return;
  opening_ = true;
  ShowFader();
  auto& card = layout_.days[static_cast<size_t>(lastBonus_)];
  engine::TweenSystem::Current().Kill(card.node);
  card.node.SetLocalScale(1);
  card.button.SetEnabled(false);
  // The card's box leaves it for the stage over the fader, and comes to the middle.
  Show(card.box.GetNode(), false);
  Show(card.lid.GetNode(), false);
  Show(card.badge.GetNode(), false);
  auto& box = layout_.openingBox;
  box.SetAnchoredPosition(DayCardPosition(lastBonus_, RightToLeft()));
  box.SetLocalScale(1);
  box.SetLocalEuler({0, 0, 0});
  layout_.openingLid.GetNode().SetAnchoredPosition({0, 45});
  layout_.openingLid.GetNode().SetLocalEuler({0, 0, 0});
  layout_.openingLid.GetNode().SetGroupAlpha(1);
  box.SetGroupAlpha(1);
  Show(box, true);
  services_.audioController.PlayWhooshMenu();
  engine::tween::AnchorPosition(box, kGiftStagePosition, kToMiddleSeconds).SetEase(engine::Ease::OutBack);
  engine::tween::ScaleLocal(box, kOpenedScale, kToMiddleSeconds).SetEase(engine::Ease::OutBack).OnComplete([this] {
    if (active_) PlayBoxAnim();
  });
}

// The box shakes, its lid flies off with the opening sound, and the gift comes out of it.
void UI_DailyRewardsPopup::PlayBoxAnim() {
  auto& box = layout_.openingBox;
  auto& lid = layout_.openingLid.GetNode();
  engine::tween::PunchScale(box, glm::vec3(0.15f), kGiftAfterOpening * 0.5f, 6, 1);
  services_.audioController.PlayRewardEffect(kOpenSoundDelay);
  const float liftAt = kGiftAfterOpening * 0.5f;
  engine::tween::AnchorPosition(lid, {-150, 350}, 0.5f).SetEase(engine::Ease::OutBack).Delay(liftAt);
  engine::tween::RotateLocal(lid, {0, 0, 170}, 1).SetEase(engine::Ease::OutBack).Delay(liftAt);
  engine::tween::GroupAlpha(lid, 0, 0.5f).Delay(liftAt);
  Later(kGiftAfterOpening, [this] { ShowGift(); });
}

void UI_DailyRewardsPopup::ShowGift() {
  if (!opening_) return;
  auto gift = GiftOf(lastBonus_);
  if (!gift) return;
  engine::tween::GroupAlpha(layout_.openingBox, 0, 0.5f);
  layout_.giftIcon.sprite = services_.profileHandler.GetRewardIcon(gift->reward);
  layout_.giftAmount.SetText(fmt::format("+{}", gift->amount));
  auto& node = layout_.gift;
  node.SetGroupAlpha(1);
  node.SetLocalScale(0);
  node.SetAnchoredPosition(kGiftStagePosition + glm::vec2(0, kGiftRise));
  Show(node, true);
  engine::tween::ScaleLocal(node, 1, kGiftSeconds).SetEase(engine::Ease::OutBack);
  engine::tween::AnchorPosition(node, kGiftStagePosition, kGiftSeconds);
  engine::tween::ScaleLocal(layout_.buttons, 1, kButtonsSeconds).SetEase(engine::Ease::OutBack);
  services_.audioController.PlayCongratulations();
  // Asked now rather than on opening, so that a video loaded meanwhile is offered.
  adsReady_ = services_.rewardedAds.IsReady();
  if (!adsReady_) {
    // No video to multiply by: the one collect, as on any later visit without one.
    ShowCollect(layout_.collectHigh);
    return;
  }
  Show(layout_.adsButton.node, true);
  if (firstVisit_) {
    // The first visit points at the video; the offer counts as made from here on.
    stored_.firstAdsShown.SetValue(true);
    // Once the buttons have grown: the hand is placed in their space.
    Later(kButtonsSeconds, [this] {
      if (collected_ || adPending_) return;
      auto& hand = layout_.tutorialHand;
      Show(hand.GetNode(), true);
      hand.ShowEffect(layout_.adsButton.node.WorldPosition(), {}, -1);
    });
  }
  ShowQuietCollectLater();
}

void UI_DailyRewardsPopup::ShowCollect(widgets::GameButton& button) {
  Show(button.node, true);
  button.node.SetGroupAlpha(1);
  button.control.SetEnabled(true);
}

// Beside the video the collect is there but quiet: untappable and unseen at first, then faint.
void UI_DailyRewardsPopup::ShowQuietCollectLater() {
  auto& low = layout_.collectLow;
  Show(low.node, true);
  low.node.SetGroupAlpha(0);
  low.control.SetEnabled(false);
  engine::Handle<engine::Node> node(low.node);
  Later(stored_.collectDelay.Value(), [this, node] {
    auto* n = node.Get();
    if (!n || collected_ || layout_.collectHigh.node.ActiveSelf()) return;
    layout_.collectLow.control.SetEnabled(true);
    engine::tween::GroupAlpha(*n, kQuietCollectAlpha, kQuietCollectFade).SetEase(engine::Ease::Linear);
  });
}

void UI_DailyRewardsPopup::ShowFader() {
  auto& fader = layout_.fader;
  fader.color = engine::Color::Black().WithAlpha(0);
  Show(fader.GetNode(), true);
  engine::Handle<engine::Image> image(fader);
  engine::tween::Float(fader.GetNode(), 0, kFaderAlpha, kFaderSeconds, [image](float alpha) {
    if (auto* f = image.Get()) f->color = engine::Color::Black().WithAlpha(alpha);
  });
}

void UI_DailyRewardsPopup::HideFader() {
  auto& fader = layout_.fader;
  engine::Handle<engine::Image> image(fader);
  const float from = fader.color.a;
  engine::tween::Float(fader.GetNode(), from, 0, kFaderSeconds, [image](float alpha) {
    if (auto* f = image.Get()) f->color = engine::Color::Black().WithAlpha(alpha);
  });
  Later(kCloseAfterFader, [this] {
    engine::tween::GroupAlpha(layout_.gift, 0, 1).SetEase(engine::Ease::OutBack);
    CloseWhenOnTop();
  });
}

void UI_DailyRewardsPopup::ClickAds() {
  if (collected_ || adPending_) return;
  adPending_ = true;
  layout_.tutorialHand.Stop();
  Show(layout_.tutorialHand.GetNode(), false);
  engine::Handle<UI_DailyRewardsPopup> self(this);
  auto& dispatcher = services_.dispatcher;
  // The outcome may come from the ad service's own thread; it is acted on in a later frame here.
  auto later = [self, &dispatcher](void (UI_DailyRewardsPopup::*step)()) {
    return [self, &dispatcher, step] {
      dispatcher.RunOnMain([self, step] {
        if (auto* popup = self.Get()) (popup->*step)();
      });
    };
  };
  std::string result;
  services_.rewardedAds.AttemptShow(kPlacement, result, later(&UI_DailyRewardsPopup::OnEarnedAds),
                                    later(&UI_DailyRewardsPopup::OnAdsNotPaid), [self] {
                                      if (auto* popup = self.Get()) popup->OnAdsNotPaid();
                                    });
}

void UI_DailyRewardsPopup::OnEarnedAds() {
  adPending_ = false;
  if (collected_) return;
  engine::tween::PunchScale(layout_.giftAmount.GetNode(), glm::vec3(0.2f), 0.4f, 1, 1);
  Collect(true);
}

// No video, or one closed before it paid: the gift can still be taken as it is, at once.
void UI_DailyRewardsPopup::OnAdsNotPaid() {
  adPending_ = false;
  if (collected_) return;
  Show(layout_.collectLow.node, false);
  Show(layout_.adsButton.node, services_.rewardedAds.IsReady());
  ShowCollect(layout_.collectHigh);
  if (layout_.adsButton.node.ActiveSelf()) layout_.collectHigh.node.SetAnchoredPosition(kCollectBesideVideo);
}

void UI_DailyRewardsPopup::Collect(bool multiplied) {
  if (collected_ || !opening_) return;
  auto gift = GiftOf(lastBonus_);
  if (!gift) return;
  collected_ = true;
  if (multiplied) gift->amount *= std::max(1, stored_.adsMultiplier.Value());
  layout_.giftAmount.SetText(fmt::format("+{}", gift->amount));
  Credit({*gift});
  // Today's card turns to a collected one behind the gift.
  SetCard(layout_.days[static_cast<size_t>(lastBonus_)], DailyRewardGiftStatus::COLLECTED, lastBonus_);
  engine::tween::ScaleLocal(layout_.buttons, 0, 0.1f);
  layout_.tutorialHand.Stop();
  HideFader();
}

// The gift, the next day of the streak and the day it is due change together, so that one save
// holds all three.
void UI_DailyRewardsPopup::Credit(const std::vector<foundation::RewardConfig>& rewards) {
  auto& bar = services_.resourcesPanel;
  std::vector<std::string> names;
  for (const auto& reward : rewards) names.push_back(reward.reward);
  bar.ShowPanels(names);
  for (const auto& name : names) {
    if (auto* counter = bar.GetPanelCounter(name)) counter->SetCounter();
  }
  stored_.lastBonus.SetValue(DailyStreak::NextBonus(lastBonus_));
  stored_.lastRewardedTime.SetValue(DailyStreak::NextDue(services_.clock.Local()));
  services_.profileHandler.AddRewards(kSource, false, rewards, FlightsTo(rewards)).Detach();
}

Flights UI_DailyRewardsPopup::FlightsTo(const std::vector<foundation::RewardConfig>& rewards) {
  // Every gift of the day flies from the opened box's gift.
  auto& audio = services_.audioController;
  const std::vector<glm::vec3> starts(rewards.size(), layout_.giftIcon.GetNode().WorldPosition());
  return FlightsToBar(GetNode(), services_.resourcesPanel, rewards, starts, [&audio] { audio.PlayCoins(); });
}

void UI_DailyRewardsPopup::Later(double seconds, std::function<void()> step) {
  if (!active_) return;
  std::erase_if(steps_, [](const engine::RoutineHandle& handle) { return !handle.Active(); });
  steps_.push_back(engine::Routines::Current().After(*this, seconds, std::move(step)));
}

// Only this popup. Another that opened over it closed it and cancelled this; it goes on its own once
// it is on top again.
void UI_DailyRewardsPopup::CloseWhenOnTop() {
  if (uiSystem.CurrentState() == &state_) uiSystem.OnBack();
}

UI_DailyRewardsPopup& BuildDailyRewardsPopup(widgets::Kit& kit, engine::Node& canvas, foundation::UISystem& ui,
                                             foundation::UIStateBase& state, UI_DailyRewardsPopup::Services services,
                                             DailyRewardsVariables& stored,
                                             const foundation::FreeDailyRewardVariable_Configurable& gifts) {
  auto layout = BuildDailyRewardsLayout(kit, canvas);
  auto& root = layout.root;
  return root.Add<UI_DailyRewardsPopup>(ui, state, std::move(layout), services, stored, gifts);
}

}  // namespace profile
