/*
 * Offers to move a fixed number of round points from the bot to the human. CheckState tests the
 * conditions and then stays in Show, which plays the opening and waits until the panel is hidden.
 * Meanwhile GetReward may start Steal as a detached task; it moves the points, flies a label
 * between the avatars and hides the panel, and that lets Show and CheckState complete. The caller
 * therefore resumes after the scores have changed.
 */
#include "hud/offers/steal_points.hpp"

#include <string>

#include "engine/task/frame_loop.hpp"
#include "engine/tween/node_tweens.hpp"
#include "hud/hud_slots.hpp"
#include "hud/level_ui_controller.hpp"
#include "hud/offers/offer_frame.hpp"
#include "match/gameplay_system.hpp"
#include "opponents/opponent_data.hpp"
#include "opponents/player.hpp"

namespace hud {

namespace {
using std::chrono::milliseconds;
constexpr float kFadeIn = 0.25f;
// Counted from the start of the fade, which takes 0.25 s, so the panel stands fully visible for
// 0.45 s before the lines grow.
constexpr auto kBeforeLines = milliseconds(700);
constexpr float kLinesGrow = 0.5f;
// Counted from the start of the lines' growth: the new scores begin to pop 1.1 s after opening,
// while the lines have 0.1 s left to grow.
constexpr auto kBeforeNewScores = milliseconds(400);
constexpr float kNewScoresPop = 0.25f;
constexpr auto kAfterClose = milliseconds(500);
constexpr auto kAfterSteal = milliseconds(500);
// Matches the half second in which CreateFlyingPointsLabel grows the label, so it sets off at full
// size.
constexpr int kFlyingLabelDelayMs = 500;

std::string Plus(int points) { return "+" + std::to_string(points); }
}  // namespace

UI_StealPoints::UI_StealPoints(StealPointsPanel panel, const foundation::StealPointsVariable_Configurable& config,
                               foundation::RewardedAdsHandler& rewardedAdsHandler, LevelUIController& hud,
                               const foundation::Localizer* localizer)
    : RoundEndOffer(panel.root, panel.progress, rewardedAdsHandler, EPowerup::StealPoints),
      panel_(panel),
      config_(config),
      hud_(hud),
      localizer_(localizer) {}

engine::Task<bool> UI_StealPoints::CheckState() {
  const auto& config = config_.Value();
  if (!gameplaySystem_ || !config.active || !rewardedAdsHandler_.IsAdReady()) co_return false;
  auto& game = *gameplaySystem_;
  if (!OfferUnlocked(config, game.Profile().RoundsStarted())) co_return false;
  const int opponent = game.Bot().RoundPoints();
  // The threshold itself qualifies: with a threshold of 20, a score of 20 gets the offer and 19
  // does not.
  if (opponent < config.score_min_threshold) co_return false;
  co_return co_await Show(engine::Handle<UI_StealPoints>(this), opponent, game.Human().RoundPoints());
}

engine::Task<bool> UI_StealPoints::Show(engine::Handle<UI_StealPoints> self, int opponentPoints, int playerPoints) {
  auto* offer = self.Get();
  auto& game = *offer->gameplaySystem_;
  const auto match = game.Token();
  const auto lifetime = offer->LifetimeToken();
  // Both calls come before the panel is switched on, so that it appears with fresh flags and in
  // its starting pose, without a flash of the last showing.
  offer->BeginShowing(offer->config_.Value().timer_active_seconds);
  offer->Prepare(opponentPoints, playerPoints);
  auto& panel = offer->panel_;
  panel.root.SetActive(true);
  engine::tween::GroupAlpha(panel.root, 1, kFadeIn);
  co_await engine::Delay(kBeforeLines, lifetime);
  engine::tween::ScaleLocal(panel.opponentPointsLine, glm::vec3(1), kLinesGrow);
  engine::tween::ScaleLocal(panel.playerPointsLine, glm::vec3(1), kLinesGrow);
  co_await engine::Delay(kBeforeNewScores, lifetime);
  engine::tween::ScaleLocal(panel.opponentNewScore.GetNode(), glm::vec3(1), kNewScoresPop);
  engine::tween::ScaleLocal(panel.playerNewScore.GetNode(), glm::vec3(1), kNewScoresPop);
  co_await WhileShown(self, match, lifetime);
  co_await engine::Delay(kAfterClose, lifetime);
  // True means that the offer was shown, whether or not the reward was taken.
  co_return true;
}

void UI_StealPoints::Prepare(int opponentPoints, int playerPoints) {
  auto& game = *gameplaySystem_;
  const int stolen = config_.Value().points_stolen;
  // The starting pose for the tweens in Show: a transparent panel, new scores at scale zero and
  // lines shrunk in width alone, so that they grow sideways.
  panel_.root.SetGroupAlpha(0);
  for (auto* label : {&panel_.opponentNewScore, &panel_.playerNewScore}) label->GetNode().SetLocalScale(glm::vec3(0));
  for (auto* line : {&panel_.opponentPointsLine, &panel_.playerPointsLine}) line->SetLocalScale({0, 1, 1});
  panel_.playerAvatar.sprite = game.Profile().AvatarSprite();
  if (auto* data = game.Bot().GetOpponentData()) panel_.opponentAvatar.sprite = data->OpponentAvatar();
  panel_.pointsBigText.SetPlainText(Plus(stolen));
  if (localizer_) localizer_->Localize("steal_points", panel_.stealText, stolen);
  // The button's words follow the language, with the amount in them.
  if (auto* words = panel_.buttonText.GetNode().Get<foundation::LocalizedLabel>()) {
    words->SetKey("steal_points_button", stolen);
  } else if (localizer_) {
    localizer_->Localize("steal_points_button", panel_.buttonText, stolen);
  }
  // With 30 points against 10 and 15 to steal, the opponent's side reads +30 and +15, the player's
  // +10 and +25.
  panel_.opponentCurrentScore.SetPlainText(Plus(opponentPoints));
  panel_.opponentNewScore.SetPlainText(Plus(opponentPoints - stolen));
  panel_.playerCurrentScore.SetPlainText(Plus(playerPoints));
  panel_.playerNewScore.SetPlainText(Plus(playerPoints + stolen));
}

void UI_StealPoints::GetReward() {
  TakeReward();
  Steal(engine::Handle<UI_StealPoints>(this)).Detach();
}

engine::Task<> UI_StealPoints::Steal(engine::Handle<UI_StealPoints> self) {
  auto* offer = self.Get();
  auto& game = *offer->gameplaySystem_;
  const auto lifetime = offer->LifetimeToken();
  const int stolen = offer->config_.Value().points_stolen;
  // Raised before the wait for the ad, so a countdown that ends meanwhile leaves the panel open.
  // When the wait fails the flag stays up until BeginShowing clears it.
  offer->isAnimationPlaying_ = true;
  // The ad pays before it has gone: the player is to see what was paid for.
  if (!co_await AfterTheAd(self, lifetime)) co_return;
  // The scores change before the flight, so leaving during the animation does not undo the steal.
  game.Bot().RemovePoints(stolen);
  game.Human().AddPoints(stolen);
  auto& hud = offer->hud_;
  try {
    auto label = co_await hud.CreateFlyingPointsLabel(stolen, offer->panel_.opponentAvatar.GetNode().WorldPosition(),
                                                      false, kFlyingLabelDelayMs);
    // The offer may have gone while the label grew, so the target is reached through the handle.
    if (self.Get()) co_await hud.FlyPoints(label, &self->panel_.playerAvatar.GetNode());
  } catch (const engine::OperationCancelled&) {
    // The match was left during the flight; the panel closes below all the same.
  }
  if (!self.Get()) co_return;
  self->isAnimationPlaying_ = false;
  co_await engine::Delay(kAfterSteal, lifetime);
  // Hiding the panel is what releases WhileShown in Show. It is needed here because a countdown
  // that ran out during the effect has already passed without closing it.
  self->panel_.root.SetActive(false);
}

}  // namespace hud
