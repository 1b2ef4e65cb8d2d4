/*
 * Runs a timed prize dial on the round summary and pays out where its arrow stopped. CheckState
 * decides whether the panel shows, ActivateFeature resets it and starts the countdown, and a press
 * goes through OnButtonAction, which freezes the arrow and stores the prize in pointsToWin_.
 * AddScore then starts PayOut, which credits the points, flies the label and either folds the
 * panel or ends the match. The press has to come first, because PayOut reads pointsToWin_ and
 * CanAddScore needs stopTimer_ set.
 */
#include "hud/offers/bonus_score.hpp"

#include <cmath>
#include <string>

#include "engine/task/frame_loop.hpp"
#include "engine/tween/node_tweens.hpp"
#include "engine/ui/canvas_group.hpp"
#include "hud/hud_slots.hpp"
#include "hud/level_ui_controller.hpp"
#include "hud/offers/offer_frame.hpp"
#include "match/gameplay_settings.hpp"
#include "match/gameplay_system.hpp"
#include "opponents/player.hpp"

namespace hud {

namespace {
using std::chrono::milliseconds;
constexpr float kFoldSeconds = 0.25f;
constexpr float kStoppedAlpha = 0.5f;
constexpr int kFlyingLabelDelayMs = 100;
constexpr float kTotalCountDelay = 0.5f;
// Long enough to read the new total before the panel goes or the match is won.
constexpr auto kAfterCount = milliseconds(1000);

// Zone edges in degrees either side of upright: the middle zone, then each pair outside it. The
// outer bound lies a little past the arrow's swing so that every stop pays.
constexpr float kZoneDegrees[] = {12, 36, 62};

std::string Plus(int points) { return "+" + std::to_string(points); }
}  // namespace

std::vector<float> UI_BonusScore::DefaultAngleToScore() {
  std::vector<float> bounds;
  // A turn of d degrees about z gives a quaternion z of sin(d/2), so the bounds 12, 36 and 62
  // become about 0.105, 0.309 and 0.515 and compare directly with the arrow's rotation.
  for (float degrees : kZoneDegrees) bounds.push_back(std::sin(glm::radians(degrees) / 2));
  return bounds;
}

UI_BonusScore::UI_BonusScore(BonusScorePanel panel, BonusScoreSummary summary,
                             const foundation::BonusScoreVariable_Configurable& config,
                             foundation::RewardedAdsHandler& adsHandler, LevelUIController& uiController)
    : UI_FeatureController({.featureRoot = &panel.featureRoot}),
      panel_(panel),
      summary_(summary),
      config_(config),
      adsHandler_(adsHandler),
      uiController_(uiController) {}

void UI_BonusScore::CheckState(match::SummaryData& data, bool roundWon, std::function<void()> onTargetReached) {
  summaryData_ = data;
  onTargetReached_ = std::move(onTargetReached);
  const auto& config = config_.Value();
  bool offer = false;
  if (gameplaySystem_ && data.SummaryType == match::SummaryData::ESummary::RoundEnd && roundWon &&
      data.PlayerData.RoundPoints < config.score_max_threshold) {
    offer = gameplaySystem_->Profile().RoundsStarted() >= config.unlock_round &&
            gameplaySystem_->CurrentGameplaySettings().BonusScoreUsed < config.round_limit;
  }
  ActivateFeature(offer && adsHandler_.IsAdReady() && config.active);
}

void UI_BonusScore::ActivateFeature(bool activate) {
  // Read before SetPrizeTexts, because Prize doubles by this flag and the labels must match what
  // is paid.
  isHighCPM_ = adsHandler_.ShowHighCPMButton("bonus_score");
  panel_.highCPMRoot.SetActive(isHighCPM_);
  SetPrizeTexts();
  auto& root = panel_.featureRoot;
  // A fold left over from Disable would keep squashing the root towards zero height, so it is
  // stopped before the scale goes back to 1.
  engine::TweenSystem::Current().Kill(root);
  root.SetLocalScale(glm::vec3(1));
  root.SetActive(activate);
  panel_.scoreArrow.IsActive = true;
  payingOut_ = false;
  paid_ = false;
  if (!activate) return;
  if (auto* group = root.Get<engine::ui::CanvasGroup>()) group->interactable = true;
  panel_.featureButton.SetGroupAlpha(1);
  stopTimer_ = false;
  ++showing_;
  // The use is spent on showing, not on paying: with a round_limit of 1 the next CheckState tests
  // 1 < 1 and offers nothing, unless Disable has given the use back.
  ++gameplaySystem_->CurrentGameplaySettings().BonusScoreUsed;
  StartTimer(engine::Handle<UI_BonusScore>(this), config_.Value().timer_active_seconds).Detach();
}

void UI_BonusScore::SetPrizeTexts() {
  panel_.stage1Text.SetPlainText(Plus(Prize(0)));
  for (auto* label : {&panel_.stage2AText, &panel_.stage2BText}) label->SetPlainText(Plus(Prize(1)));
  for (auto* label : {&panel_.stage3AText, &panel_.stage3BText}) label->SetPlainText(Plus(Prize(2)));
}

int UI_BonusScore::Prize(int zone) const {
  const auto& config = config_.Value();
  const int prizes[] = {config.step_1_score, config.step_2_score, config.step_3_score};
  return prizes[zone] * (isHighCPM_ ? 2 : 1);
}

engine::Task<> UI_BonusScore::StartTimer(engine::Handle<UI_BonusScore> self, float seconds) {
  auto* offer = self.Get();
  const int showing = offer->showing_;
  auto current = [self, showing] {
    auto* live = self.Get();
    return live && live->showing_ == showing && live->Shown() && !live->stopTimer_;
  };
  // Bound to the widget alone: the summary outlives the match's turns.
  co_await RunCountdown({.spec = {.seconds = seconds, .integerMs = true},
                         .progress = engine::Handle<engine::Image>(&offer->panel_.progress),
                         .shown = current,
                         .audio = &offer->gameplaySystem_->AudioController()},
                        offer->LifetimeToken());
  // The same test again: after a press stopTimer_ is set, so the finished countdown leaves the
  // panel up for the payout.
  if (current()) self->Disable(false);
}

void UI_BonusScore::OnButtonAction() {
  if (auto* group = panel_.featureRoot.Get<engine::ui::CanvasGroup>()) group->interactable = false;
  panel_.featureButton.SetGroupAlpha(kStoppedAlpha);
  pointsToWin_ = 0;
  panel_.scoreArrow.IsActive = false;
  stopTimer_ = true;
  // The absolute value makes both sides of the dial equal. A stop at 20 degrees reads sin(10) =
  // 0.174, past 0.105 but within 0.309, so it lands in zone 1 and pays step_2_score, doubled on a
  // high-value ad.
  const float z = std::abs(panel_.scoreArrow.GetNode().WorldRotation().z);
  for (size_t zone = 0; zone < angleToScore.size() && zone < 3; ++zone) {
    // A stop exactly on a bound belongs to the inner zone; one past the last bound leaves the
    // prize at 0.
    if (angleToScore[zone] < z) continue;
    pointsToWin_ = Prize(static_cast<int>(zone));
    break;
  }
}

void UI_BonusScore::AddScore() {
  payingOut_ = true;
  // Unlike payingOut_, this stays set until the next ActivateFeature, so CanAddScore refuses a
  // second payout while the panel folds.
  paid_ = true;
  gameplaySystem_->AnalyticsHandler().SendPowerupUsedEvent(PowerupName(EPowerup::BonusScore));
  PayOut(engine::Handle<UI_BonusScore>(this)).Detach();
}

engine::Task<> UI_BonusScore::PayOut(engine::Handle<UI_BonusScore> self) {
  auto* offer = self.Get();
  auto& game = *offer->gameplaySystem_;
  auto& human = game.Human();
  const auto lifetime = offer->LifetimeToken();
  const int points = offer->pointsToWin_;
  // Credited before the first wait, so a lost or cancelled label flight costs the picture and not
  // the points.
  human.AddPoints(points);
  // The ad pays before it has gone: the player is to see the points arrive.
  while (offer->adsHandler_.PauseTimers()) {
    co_await engine::NextFrame(lifetime);
    if (!self.Get()) co_return;
  }
  auto& hud = offer->uiController_;
  try {
    auto label = co_await hud.CreateFlyingPointsLabel(points, offer->panel_.featureRoot.WorldPosition(), false,
                                                      kFlyingLabelDelayMs);
    if (!self.Get()) co_return;
    // Over the summary, which covers the HUD the label was made on.
    if (auto* node = label.Get()) node->SetParent(self->GetNode());
    co_await hud.FlyPoints(label, &self->summary_.playerPoints.GetNode());
  } catch (const engine::OperationCancelled&) {
    // The match was left during the flight; the points are counted in all the same.
  }
  if (!self.Get()) co_return;
  self->summary_.playerPoints.UpdateWithAnimWithDelay(human.RoundPoints(), 0);
  self->summary_.playerPointsTotal.UpdateWithAnimWithDelay(human.Points(), kTotalCountDelay);
  hud.SetPoints(human.Id(), human.Points(), game.Mode().CurrentScoreToWin(), false);
  co_await engine::Delay(kAfterCount, lifetime);
  // Reaching the target exactly wins: with a target of 100, 90 + 10 is not below it and goes on to
  // end the match, while 89 + 10 folds the panel.
  if (human.Points() < self->summaryData_.TargetScore) {
    self->Disable(false);
    self->payingOut_ = false;
    co_return;
  }
  self->payingOut_ = false;
  self->panel_.featureRoot.SetActive(false);
  game.EndMatchWonByBonus();
  if (self->onTargetReached_) self->onTargetReached_();
}

void UI_BonusScore::Disable(bool wasDisrupted) {
  auto& root = panel_.featureRoot;
  // A use comes back when a visible panel is cut short; a countdown that ran out or a finished
  // payout passes false and keeps it spent.
  if (Shown() && wasDisrupted && gameplaySystem_) --gameplaySystem_->CurrentGameplaySettings().BonusScoreUsed;
  engine::tween::ScaleLocal(root, {1, 0, 1}, kFoldSeconds).OnComplete([&root] { root.SetActive(false); });
}

void UI_BonusScoreRewardedButton::OnButtonClick() {
  UI_DoubleButton::OnButtonClick();
  // The prize is fixed at the press and not in the reward callback, so time spent in the ad cannot
  // move it.
  bonusScore_.OnButtonAction();
}

}  // namespace hud
