/*
 * Lets the player smash one leftover domino so that the opponent's score drops by its pips.
 * CheckState tests the conditions and hands over to Show, which lays out the hand, chooses
 * selectedTile_, fills the panel and waits for it to close. GetReward starts PlayAnimation as a
 * second task beside that wait: it swings the hammer, takes the pips off the bot's points and
 * hides the panel, which lets Show finish. The two tasks share the panel and selectedTile_.
 */
#include "hud/offers/destroy_domino.hpp"

#include <string>

#include "board/tile.hpp"
#include "board/tiles_controller.hpp"
#include "engine/task/frame_loop.hpp"
#include "engine/tween/node_tweens.hpp"
#include "foundation/sound/audio_controller.hpp"
#include "hud/hud_slots.hpp"
#include "hud/level_ui_controller.hpp"
#include "hud/offers/offer_frame.hpp"
#include "match/gameplay_settings.hpp"
#include "match/gameplay_system.hpp"
#include "opponents/opponent_data.hpp"
#include "opponents/player.hpp"

namespace hud {

namespace {
using std::chrono::milliseconds;
constexpr float kFadeIn = 0.25f;
constexpr auto kBeforeLine = milliseconds(700);
constexpr float kLineGrow = 0.5f;
constexpr auto kBeforeNewScore = milliseconds(400);
constexpr float kNewScorePop = 0.25f;
constexpr auto kAfterClose = milliseconds(500);
// The hammer comes in beside the domino, swings down onto it, and the domino goes.
constexpr glm::vec3 kHammerBeside{0.6f, 0, -1};
constexpr auto kBeforeSwing = milliseconds(500);
constexpr float kSwing = 0.25f;
constexpr float kSwingDegrees = 45;
constexpr auto kSwingToStrike = milliseconds(250);
constexpr auto kStrikeToGone = milliseconds(250);
constexpr auto kAfterStrike = milliseconds(1200);
constexpr auto kAfterAnimation = milliseconds(500);
constexpr float kTurnFaceUp = 0.5f;

int Rank(const rules::TileValue& tile) { return rules::Pips(tile.leftEnd) + rules::Pips(tile.rightEnd); }
std::string Plus(int points) { return "+" + std::to_string(points); }
}  // namespace

UI_DestroyDomino::UI_DestroyDomino(DestroyDominoPanel panel,
                                   const foundation::DestroyDominoVariable_Configurable& config,
                                   foundation::RewardedAdsHandler& rewardedAdsHandler, LevelUIController& hud,
                                   const foundation::Localizer* localizer)
    : RoundEndOffer(panel.root, panel.progress, rewardedAdsHandler, EPowerup::DestroyDomino),
      panel_(panel),
      config_(config),
      hud_(hud),
      localizer_(localizer) {}

int UI_DestroyDomino::HandScore() const {
  auto& game = *gameplaySystem_;
  int pips = 0;
  for (const auto& tile : game.Human().Tiles()) pips += Rank(*tile);
  const bool wentOut = game.Bot().Tiles().empty();
  // For example 6-5 and 3-3 give 11 + 6 = 17, and 27 when the bonus is on and the bot's hand is
  // empty.
  return pips + (game.AddDominoScore() && wentOut ? kDominoBonus : 0);
}

engine::Task<bool> UI_DestroyDomino::CheckState() {
  const auto& config = config_.Value();
  if (!gameplaySystem_ || !config.active || !rewardedAdsHandler_.IsAdReady()) co_return false;
  auto& game = *gameplaySystem_;
  if (!OfferUnlocked(config, game.Profile().RoundsStarted())) co_return false;
  auto& settings = game.CurrentGameplaySettings();
  if (settings.DestroyDominoUsed >= config.round_limit) co_return false;
  const int score = HandScore();
  // The empty-hand test matters to SelectTile and Prepare, which dereference a chosen domino
  // without checking it. A score equal to the threshold still qualifies.
  if (score < config.score_min_threshold || game.Human().Tiles().empty()) co_return false;
  co_return co_await Show(engine::Handle<UI_DestroyDomino>(this), score);
}

engine::Task<bool> UI_DestroyDomino::Show(engine::Handle<UI_DestroyDomino> self, int score) {
  auto* offer = self.Get();
  auto& game = *offer->gameplaySystem_;
  const auto match = game.Token();
  const auto lifetime = offer->LifetimeToken();
  // Counted as used on showing, whether or not the ad is watched.
  ++game.CurrentGameplaySettings().DestroyDominoUsed;
  offer->BeginShowing(offer->config_.Value().timer_active_seconds);
  // The order matters: CreateTiles fades the whole hand, SelectTile brings the chosen domino back,
  // and Prepare needs that domino's rank. Prepare also sets the alpha to 0 before the root is
  // switched on, so the panel fades in without a flash.
  offer->CreateTiles();
  offer->SelectTile();
  offer->Prepare(score);
  auto& panel = offer->panel_;
  panel.root.SetActive(true);
  engine::tween::GroupAlpha(panel.root, 1, kFadeIn);
  co_await engine::Delay(kBeforeLine, lifetime);
  engine::tween::ScaleLocal(panel.opponentPointsLine, glm::vec3(1), kLineGrow);
  co_await engine::Delay(kBeforeNewScore, lifetime);
  engine::tween::ScaleLocal(panel.opponentNewScore.GetNode(), glm::vec3(1), kNewScorePop);
  co_await WhileShown(self, match, lifetime);
  co_await engine::Delay(kAfterClose, lifetime);
  co_return true;
}

// The round's end has shrunk the hand away; it comes back face up in its row, under the panel.
void UI_DestroyDomino::CreateTiles() {
  auto& game = *gameplaySystem_;
  auto& tiles = game.TilesController();
  for (const auto& tile : game.Human().Tiles()) {
    auto* view = tiles.TileOf(*tile);
    if (!view) continue;
    // A tween still running from the round's end would fight the position and turn set below.
    tiles.StopTweens(tile);
    auto& node = view->GetNode();
    node.SetLocalPosition({node.LocalPosition().x, 0, 0});
    view->HideShadow();
    view->FadeOut();
    node.SetActive(true);
    engine::tween::RotateWorld(node, board::Tile::DirectionRotation.at(rules::EDirection::North), kTurnFaceUp);
  }
  game.Human().SortTiles(0, false);
}

// The highest double, else the highest domino; the blank double is worth nothing to smash.
void UI_DestroyDomino::SelectTile() {
  auto& game = *gameplaySystem_;
  auto& human = game.Human();
  // A double wins even over a heavier domino: from 2-2 and 6-5 it takes 2-2, worth 4. From 0-0 and
  // 6-5 the rank test rejects the double and 6-5 is taken.
  selectedTile_ = human.GetHighestDoubletTile();
  if (!selectedTile_ || Rank(*selectedTile_) == 0) selectedTile_ = human.GetHighestRankTile();
  auto& tiles = game.TilesController();
  if (auto* view = tiles.TileOf(*selectedTile_)) {
    view->FadeIn();
    view->EnableYellowGlow();
  }
}

void UI_DestroyDomino::Prepare(int score) {
  auto& game = *gameplaySystem_;
  const int rank = Rank(*selectedTile_);
  panel_.root.SetGroupAlpha(0);
  panel_.hammer.SetGroupAlpha(0);
  // An earlier strike leaves the hammer at 45 degrees, so its turn is reset for the next swing.
  panel_.hammer.SetLocalEuler(glm::vec3(0));
  panel_.hammer.SetActive(false);
  panel_.opponentNewScore.GetNode().SetLocalScale(glm::vec3(0));
  panel_.opponentPointsLine.SetLocalScale({0, 1, 1});
  if (auto* data = game.Bot().GetOpponentData()) panel_.opponentAvatar.sprite = data->OpponentAvatar();
  if (localizer_) localizer_->Localize("destroy_domino", panel_.destroyDominoText, rank);
  panel_.opponentCurrentScore.SetPlainText(Plus(score));
  // For the hand 6-5 and 3-3 worth 27, the 3-3 is chosen and the labels read +27 and +21.
  panel_.opponentNewScore.SetPlainText(Plus(score - rank));
}

// Does not test CanDestroy itself, so the caller must.
void UI_DestroyDomino::GetReward() {
  TakeReward();
  PlayAnimation(engine::Handle<UI_DestroyDomino>(this)).Detach();
}

engine::Task<> UI_DestroyDomino::PlayAnimation(engine::Handle<UI_DestroyDomino> self) {
  auto* offer = self.Get();
  auto& game = *offer->gameplaySystem_;
  const auto lifetime = offer->LifetimeToken();
  // A local copy keeps the strike on this domino through the waits, whatever becomes of
  // selectedTile_.
  auto tile = offer->selectedTile_;
  auto& tiles = game.TilesController();
  offer->isAnimationPlaying_ = true;
  // The ad pays before it has gone: the player is to see what was paid for.
  if (!co_await AfterTheAd(self, lifetime)) co_return;
  auto& hammer = offer->panel_.hammer;
  const glm::vec3 at = tiles.WorldPosition(tile);
  hammer.SetActive(true);
  hammer.SetWorldPosition(at + kHammerBeside);
  engine::tween::GroupAlpha(hammer, 1, kFadeIn);
  co_await engine::Delay(kBeforeSwing, lifetime);
  // The swing lasts as long as kSwingToStrike, 0.25 seconds, so sound and particles come as it
  // lands; OutBack carries it a little past 45 degrees before it settles.
  engine::tween::RotateLocal(hammer, {0, 0, kSwingDegrees}, kSwing).SetEase(engine::Ease::OutBack);
  co_await engine::Delay(kSwingToStrike, lifetime);
  game.AudioController().dominoHide1.Play();
  offer->hud_.PlayTileParticles(at);
  co_await engine::Delay(kStrikeToGone, lifetime);
  // Checked before the score is touched: a match left during the strike must keep its points as
  // they are.
  if (!self.Get() || self->MatchLeft()) co_return;
  if (auto* view = tiles.TileOf(*tile)) view->GetNode().SetActive(false);
  // Takes off the pips alone; a domino bonus the bot earned stays.
  game.Bot().RemovePoints(Rank(*tile));
  co_await engine::Delay(kAfterStrike, lifetime);
  if (!self.Get()) co_return;
  self->isAnimationPlaying_ = false;
  co_await engine::Delay(kAfterAnimation, lifetime);
  self->panel_.root.SetActive(false);
}

}  // namespace hud
