#include "app/daily_rewards.hpp"

#include <algorithm>

#include "engine/task/frame_loop.hpp"

namespace app {
namespace {
// Over the match's summaries, like the free coins, under the level-up popup and the top bar.
constexpr int kPopupOrder = 38;
constexpr auto kPopupPoll = std::chrono::milliseconds(100);
}  // namespace

DailyRewards::DailyRewards(widgets::Kit& kit, Services& services, engine::Node& canvas,
                           profile::UI_ResourcesTopPanel& topPanel, foundation::UI_HomeScreen& home)
    : services_(services) {
  auto& profile = services.Profile();
  popup_ =
      &profile::BuildDailyRewardsPopup(kit, canvas, services.ui, services.states.dailyRewards,
                                       {.profileHandler = profile.Handler(),
                                        .resourcesPanel = topPanel,
                                        .audioController = services.Audio(),
                                        .rewardedAds = services.GetAds().system.rewardedAds,
                                        .dispatcher = services.dispatcher,
                                        .clock = services.WallClock(),
                                        .rightToLeft = [&services] { return services.Localization().RightToLeft(); }},
                                       profile.DailyRewards(), services.Records().freeDailyReward);
  popup_->GetNode().SetSortingOrder(kPopupOrder);
  home.awaitableTriggers.triggers.push_back([this] { return OfferGift(this, popup_->LifetimeToken()); });
}

// Home's own checks may still be finishing; the gift opens only over home itself, so it never
// opens twice or over another check's popup.
void DailyRewards::CameBack() { OfferGift(this, popup_->LifetimeToken()).Detach(); }

// Not before the unlocking start, nor while the first match or its tutorial is still to come.
bool DailyRewards::MayShow() const {
  auto& stored = services_.Profile().DailyRewards();
  auto& shell = services_.Shell();
  auto& tutorial = services_.Tutorial();
  if (!stored.enabled.Value() || shell.sessionCounter.Value() < stored.unlockSession.Value()) return false;
  if (shell.firstSessionGameplay.Value() && !shell.firstSessionEnded.Value()) return false;
  if (tutorial.tutorialEnabled.Value() && !tutorial.tutorialCompleted.Value()) return false;
  return services_.ui.CurrentState() == &services_.states.home && popup_->IsGiftDue();
}

bool DailyRewards::PopupOpen() const {
  const auto& history = services_.ui.History();
  return std::ranges::find(history, &services_.states.dailyRewards) != history.end();
}

engine::Task<bool> DailyRewards::OfferGift(DailyRewards* self, engine::CancellationToken token) {
  if (!self->MayShow()) co_return true;
  self->services_.states.dailyRewards.Activate();
  while (self->PopupOpen()) co_await engine::Delay(kPopupPoll, token);
  co_return true;
}

}  // namespace app
