// The end sequence of a summary: the steps that follow one another once the screen has drawn its
// record, each waiting on the screens before it by looking again every so often.
#include <cstdlib>

#include "engine/task/frame_loop.hpp"
#include "engine/tween/node_tweens.hpp"
#include "engine/ui/canvas_group.hpp"
#include "foundation/bus/command.hpp"
#include "hud/summary/summary_ui.hpp"
#include "profile/ui/reward_items.hpp"

namespace hud {
namespace {
using std::chrono::milliseconds;
using ESummary = match::SummaryData::ESummary;

// Long enough for the result to register before anything else moves.
constexpr auto kBeforeSequence = milliseconds(500);
constexpr auto kBeforeRewardPanel = milliseconds(750);
constexpr auto kAfterRewardPanel = milliseconds(500);
constexpr auto kPanelPoll = milliseconds(100);
constexpr auto kPopupPoll = milliseconds(200);
constexpr auto kBeforeReviewCheck = milliseconds(250);
constexpr auto kAfterReview = milliseconds(750);
constexpr auto kAfterReturn = milliseconds(500);
constexpr auto kBeforeLeagues = milliseconds(500);
constexpr float kBottomNavShownY = 220;
constexpr float kBottomNavSeconds = 0.5f;
constexpr float kPanelFadeSeconds = 0.1f;
constexpr float kPanelOpenSeconds = 0.5f;
constexpr float kRankPulseScale = 1.2f;
constexpr float kRankPulseSeconds = 0.1f;
}  // namespace

engine::Task<> DominoesSummaryUI::WaitWhile(std::function<bool()> condition, std::chrono::milliseconds step) {
  while (condition()) co_await engine::Delay(step, LifetimeToken());
}

engine::Task<> DominoesSummaryUI::EndSequence(std::shared_ptr<match::SummaryData> data, bool isWon) {
  co_await engine::Delay(kBeforeSequence, LifetimeToken());
  if (data->SummaryType == ESummary::MatchEnd || !data->RewardCollected) co_await RewardStep(data, isWon);
  CheckFtuePart2(*data);
}

engine::Task<> DominoesSummaryUI::RewardStep(std::shared_ptr<match::SummaryData> data, bool isWon) {
  auto& profile = services_.profile;
  const int playerExp = profile.TotalExp();
  const int playerRank = CurrentRank();
  co_await TryShowRewardPanel();
  co_await WaitWhile([this] { return layout_.rewardsPanel.ActiveSelf(); }, kPanelPoll);
  co_await engine::Delay(kAfterRewardPanel, LifetimeToken());
  co_await WaitWhile([&profile] { return profile.IsLevelUpPopupActive(); }, kPopupPoll);
  SetLeagueData(playerExp, playerRank);
  engine::tween::AnchorPosition(layout_.bottomNavButtons, {0, kBottomNavShownY}, kBottomNavSeconds)
      .SetEase(engine::Ease::InOutSine);
  auto& ui = services_.ui;
  auto* freeCoins = services_.features.freeCoinsState;
  co_await WaitWhile([&ui, freeCoins] { return freeCoins && ui.CurrentState() == freeCoins; }, kPopupPoll);
  auto* previousState = ui.CurrentState();
  auto collectiblePopup = [&profile] { return profile.IsCollectiblesPopupActive(); };
  if (data->SummaryType == ESummary::MatchEnd) {
    const bool unlocked = profile.CheckCollectibles();
    co_await WaitWhile(collectiblePopup, kPopupPoll);
    if (unlocked) {
      profile.CheckCollectibles();
      co_await WaitWhile(collectiblePopup, kPopupPoll);
    }
  }
  if (co_await AwaitReview() && previousState) {
    co_await engine::Delay(kAfterReview, LifetimeToken());
    // The summary comes back after the prompt, unless the player has gone on from it meanwhile: over
    // the next match or the way home it would stand in the way.
    if (!leaving_) {
      previousState->Activate();
      co_await engine::Delay(kAfterReturn, LifetimeToken());
    }
  }
  co_await WaitWhile(collectiblePopup, kPopupPoll);
  co_await ReturnToEvents(data, isWon);
}

// Asks for a review and waits while its popups show; true when one showed.
engine::Task<bool> DominoesSummaryUI::AwaitReview() {
  services_.bus.Execute(foundation::AppReviewCommands::AskForReview);
  co_await engine::Delay(kBeforeReviewCheck, LifetimeToken());
  bool shown = false;
  auto reviewing = [this] {
    auto* current = services_.ui.CurrentState();
    return current && (current == services_.reviewState || current == services_.reviewFeedbackState);
  };
  while (reviewing()) {
    shown = true;
    co_await engine::Delay(kPopupPoll, LifetimeToken());
  }
  co_return shown;
}

engine::Task<> DominoesSummaryUI::ReturnToEvents(std::shared_ptr<match::SummaryData> data, bool isWon) {
  if (data->SummaryType != ESummary::MatchEnd) co_return;
  auto& features = services_.features;
  auto& match = services_.match;
  if (match.isTournament) {
    if (isWon) services_.zentrove.TournamentMatchWon();
    if (features.tournaments) features.tournaments->CompleteTournamentMatch(data->PlayerData.TotalPoints);
    match.isTournament = false;
    if (features.tournamentsState) features.tournamentsState->Activate();
  }
  if (match.isLeague) {
    co_await engine::Delay(kBeforeLeagues, LifetimeToken());
    match.isLeague = false;
    if (services_.mainState) services_.mainState->Activate();
    if (features.leaguesState) features.leaguesState->Activate();
  }
}

engine::Task<> DominoesSummaryUI::TryShowRewardPanel() {
  auto& panel = layout_.rewardsPanel;
  if (panel.ActiveSelf() || !HasRewardItems() || (data_ && data_->RewardCollected)) co_return;
  co_await engine::Delay(kBeforeRewardPanel, LifetimeToken());
  services_.audio.PlayRewardPanel();
  panel.SetLocalScale({1, 0, 1});
  auto* group = panel.Get<engine::ui::CanvasGroup>();
  group->interactable = true;
  group->SetAlpha(0);
  panel.SetActive(true);
  engine::tween::Float(panel, 0, 1, kPanelFadeSeconds, [group](float alpha) { group->SetAlpha(alpha); });
  engine::tween::ScaleLocal(panel, 1, kPanelOpenSeconds).SetEase(engine::Ease::InOutSine);
}

bool DominoesSummaryUI::HasRewardItems() const { return !profile::RewardItems(layout_.rewardsParent).empty(); }

void DominoesSummaryUI::SetLeagueData(int previousPlayerExp, int previousPlayerRank) {
  auto* leagues = services_.features.leagues;
  if (!leagues || !leagues->IsActiveAndUnlocked() || !services_.connection.hasInternet()) return;
  const int rank = leagues->GetRank();
  if (services_.profile.TotalExp() == previousPlayerExp || rank == previousPlayerRank) return;
  int difference = services_.latestRank.Value() - rank;
  services_.latestRankDifference.SetValue(difference);
  services_.latestRank.SetValue(rank);
  // A match that carried the player into the next league starts them near its bottom: that is a
  // step up, not a fall, and shows as no change. Within a league the change shows as it is.
  if (leagues->CurrentLeagueIndex() != leagueAtDisplay_) {
    difference = 0;
    services_.latestRankDifference.SetValue(0);
  }
  if (difference >= 0) services_.zentrove.LeagePointsGain();
  layout_.leaguesArrow.SetActive(difference >= 0);
  layout_.leaguesArrowDown.SetActive(difference < 0);
  layout_.currentRank.SetPlainText("#" + std::to_string(rank));
  layout_.rankDiff.SetPlainText(std::to_string(std::abs(difference)));
  for (auto* label : {&layout_.currentRank, &layout_.rankDiff}) {
    engine::tween::ScaleLocal(label->GetNode(), kRankPulseScale, kRankPulseSeconds).Loops(2, engine::LoopType::Restart);
  }
}

void DominoesSummaryUI::CheckFtuePart2(const match::SummaryData& data) {
  auto& ftue = services_.ftuePart2;
  // A player who has already gone on to the next match is not pulled out of it.
  if (leaving_ || !ftue.enabled.Value() || data.SummaryType != ESummary::MatchEnd || ftue.completed.Value()) return;
  if (services_.profile.GamesPlayed() < ftue.unlockLevel.Value()) return;
  services_.analytics.LogEvent("ftue_part2", {foundation::Parameter("step", 1)});
  ftue.completed.SetValue(true);
  if (ftue.state) ftue.state->Activate();
}

}  // namespace hud
