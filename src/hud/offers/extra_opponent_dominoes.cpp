/*
 * Offers to make the opponent draw extra dominoes during the player's turn. CheckState weighs both
 * hands, the round limits and the boneyard; ActivateFeature spends a use, remembers the current
 * state in turn_, lays out preview tiles and starts the countdown. GiveDominoes hands the draw
 * itself to OpponentExtraBonesState, while Disable removes the previews and clears turn_.
 * CanGiveDominoes ties the reward to that remembered state, so it has to be asked before
 * GiveDominoes is called.
 */
#include "hud/offers/extra_opponent_dominoes.hpp"

#include <string>

#include "board/tile.hpp"
#include "board/tiles_controller.hpp"
#include "engine/tween/node_tweens.hpp"
#include "hud/hud_slots.hpp"
#include "hud/offers/offer_frame.hpp"
#include "match/gameplay_settings.hpp"
#include "match/gameplay_system.hpp"
#include "match/states/offer_states.hpp"
#include "opponents/player.hpp"

namespace hud {

namespace {
// Previews stand above the opponent's hand, settle beside it, and rise again as time runs out.
constexpr float kPreviewStartLift = 3;
constexpr float kPreviewRestY = -1;
constexpr float kPreviewRiseY = 4;
constexpr float kPreviewSettle = 1;
constexpr float kPreviewRise = 0.25f;
constexpr int kPreviewShadowDelayMs = 100;
constexpr float kLeftOfFirst = -2.65f;
constexpr float kSpacing = 2.5f;
constexpr float kRightOfLast = 0.15f;
constexpr double kRiseAtMs = 300;
}  // namespace

UI_ExtraOpponentDominoes::UI_ExtraOpponentDominoes(ExtraDominoesPanel panel,
                                                   const foundation::GiveDominoesVariable_Configurable& config,
                                                   foundation::RewardedAdsHandler& adsHandler,
                                                   const foundation::Localizer* localizer)
    : UI_FeatureController({.featureRoot = &panel.featureRoot}),
      panel_(panel),
      config_(config),
      adsHandler_(adsHandler),
      localizer_(localizer) {}

bool UI_ExtraOpponentDominoes::Shown() const { return panel_.featureRoot.ActiveSelf(); }

void UI_ExtraOpponentDominoes::CheckState() {
  if (!gameplaySystem_) return;
  auto& game = *gameplaySystem_;
  const auto& config = config_.Value();
  const auto& settings = game.CurrentGameplaySettings();
  const bool offer = static_cast<int>(game.Human().Tiles().size()) >= config.player_min_dominoes &&
                     static_cast<int>(game.Bot().Tiles().size()) <= config.opponent_max_dominoes &&
                     game.Profile().RoundsStarted() >= config.unlock_round &&
                     settings.GiveDominoesUsed < config.limit_per_round;
  if (offer && config.active && adsHandler_.IsAdReady()) {
    // The boneyard must hold the full gift: with dominoes_given at 2 and one tile left the offer
    // stays hidden.
    ActivateFeature(game.Deck().TilesInDeckCount() >= config.dominoes_given);
  } else {
    ActivateFeature(false);
  }
}

void UI_ExtraOpponentDominoes::ActivateFeature(bool activate) {
  panel_.featureRoot.SetActive(activate);
  if (!activate || !gameplaySystem_) return;
  auto& game = *gameplaySystem_;
  previews_.clear();
  ++game.CurrentGameplaySettings().GiveDominoesUsed;
  turn_ = game.CurrentState();
  panel_.featureButton.SetActive(true);
  const int given = config_.Value().dominoes_given;
  const std::string word = given < 2 ? "bone" : "bones";
  if (localizer_) {
    localizer_->Localize(word, panel_.bonesAmountText);
  } else {
    panel_.bonesAmountText.SetPlainText(word);
  }
  panel_.amountText.SetPlainText("+" + std::to_string(given));
  ShowPreviews(given);
  StartTimer(engine::Handle<UI_ExtraOpponentDominoes>(this), config_.Value().timer_active_seconds, game.Token())
      .Detach();
}

void UI_ExtraOpponentDominoes::ShowPreviews(int amount) {
  auto& game = *gameplaySystem_;
  auto& tiles = game.TilesController();
  const auto& hand = game.Bot().Tiles();
  // With no tile to stand beside there are no previews, but the panel and its countdown go on.
  if (hand.empty()) return;
  for (int i = 0; i < amount; ++i) {
    auto* anchor = tiles.TileOf(i == 0 ? *hand.front() : *hand.back());
    if (!anchor) return;
    // The preview is given the value 0-0, so it tells nothing of what will be drawn.
    auto& preview = tiles.CreateTile(rules::MakeTile(0, 0), game.Token());
    auto& node = preview.GetNode();
    auto& anchorNode = anchor->GetNode();
    // Sharing the anchor's parent makes its local position, turn and scale usable as they are, so
    // the preview lies like a tile of the hand.
    node.SetParent(*anchorNode.Parent(), false);
    // The first preview goes left of the first tile, the rest right of the last: i = 0 gives
    // -2.65, i = 1 gives 2.5 + 0.15 = 2.65, i = 2 gives 5.15.
    const float dx = i == 0 ? kLeftOfFirst : kSpacing * static_cast<float>(i) + kRightOfLast;
    node.SetLocalPosition(anchorNode.LocalPosition() + glm::vec3(dx, kPreviewStartLift, 0));
    node.SetLocalEuler(anchorNode.LocalEuler());
    node.SetLocalScale(anchorNode.LocalScale());
    preview.ShowHint();
    preview.ShowShadow(false, kPreviewShadowDelayMs).Detach();
    previews_.emplace_back(&preview);
    engine::tween::MoveLocalY(node, kPreviewRestY, kPreviewSettle);
  }
}

void UI_ExtraOpponentDominoes::RaisePreviews() {
  for (auto& preview : previews_) {
    if (auto* tile = preview.Get()) engine::tween::MoveLocalY(tile->GetNode(), kPreviewRiseY, kPreviewRise);
  }
}

engine::Task<> UI_ExtraOpponentDominoes::StartTimer(engine::Handle<UI_ExtraOpponentDominoes> self, float seconds,
                                                    engine::CancellationToken token) {
  auto* offer = self.Get();
  co_await RunCountdown({.spec = {.seconds = seconds, .integerMs = true},
                         .progress = engine::Handle<engine::Image>(&offer->panel_.progress),
                         .shown = [self] { return self.Get() && self.Get()->Shown(); },
                         .audio = &offer->gameplaySystem_->AudioController(),
                         .afterStep =
                             [self](double remaining) {
                               // The test is for equality, so it fires on a step with exactly 300
                               // ms left; a new value for kRiseAtMs must be one the countdown
                               // lands on. The rise takes 250 ms and so fits in the remaining
                               // time.
                               if (remaining == kRiseAtMs && self.Get()) self.Get()->RaisePreviews();
                             }},
                        token);
  if (auto* live = self.Get()) live->Disable(false);
}

void UI_ExtraOpponentDominoes::Disable(bool wasDisrupted) {
  // Done before the root is hidden, since Shown() would be false afterwards and the use could not
  // be given back.
  if (Shown() && wasDisrupted && gameplaySystem_) --gameplaySystem_->CurrentGameplaySettings().GiveDominoesUsed;
  panel_.featureRoot.SetActive(false);
  for (auto& preview : previews_) {
    if (auto* tile = preview.Get()) tile->GetNode().Destroy();
  }
  previews_.clear();
  turn_ = nullptr;
}

bool UI_ExtraOpponentDominoes::CanGiveDominoes() const {
  // One tile in the boneyard is enough here, fewer than the offer may have asked for. A changed
  // state refuses the reward even while the panel is up.
  return gameplaySystem_ && Shown() && turn_ && gameplaySystem_->CurrentState() == turn_ &&
         gameplaySystem_->Deck().TilesInDeckCount() > 0;
}

void UI_ExtraOpponentDominoes::GiveDominoes() {
  auto& game = *gameplaySystem_;
  game.AnalyticsHandler().SendPowerupUsedEvent(PowerupName(EPowerup::GiveDominoes));
  // Once the new state is current it no longer matches turn_, so CanGiveDominoes refuses a second
  // gift.
  game.SetState(std::make_shared<match::OpponentExtraBonesState>(game));
  panel_.featureButton.SetActive(false);
}

void UI_ExtraBonesButtonImgHandler::Activated() {
  UIBehaviour_Component::Activated();
  auto& node = GetNode();
  // The picture needs a second child to switch; a gift of 1 hides it and 2 shows it.
  if (node.ChildCount() > 1) node.Child(1).SetActive(giveDominoesConfig_.Value().dominoes_given > 1);
}

}  // namespace hud
