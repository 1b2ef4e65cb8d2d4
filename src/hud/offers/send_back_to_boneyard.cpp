/*
 * Decides whether the offer is due, pauses the turn in a state of its own and ends that pause in
 * one of two ways. CheckState leads to ActivateFeature, which sets the state and starts the
 * countdown; the countdown ends in Disable, which resumes the player's turn. SendBack instead lets
 * the state play the domino's flight. state_ remembers which state is the offer's own, and
 * clearing it gives up the right to change the turn.
 */
#include "hud/offers/send_back_to_boneyard.hpp"

#include <algorithm>

#include "board/tiles_controller.hpp"
#include "hud/hud_slots.hpp"
#include "hud/offers/offer_frame.hpp"
#include "match/gameplay_settings.hpp"
#include "match/gameplay_system.hpp"
#include "match/states/offer_states.hpp"
#include "match/states/player_turn_state.hpp"
#include "opponents/player.hpp"

namespace hud {

namespace {
// The state stays alive for the flight even once it has handed the turn on.
engine::Task<> SendBackOn(std::shared_ptr<match::State> state) { co_await state->BackToBoneyard(); }
}  // namespace

UI_SendBackToBoneyard::UI_SendBackToBoneyard(SendBackPanel panel,
                                             const foundation::BackToBoneyardVariable_Configurable& config,
                                             foundation::RewardedAdsHandler& adsHandler)
    : UI_FeatureController({.featureRoot = &panel.featureRoot}),
      panel_(panel),
      config_(config),
      adsHandler_(adsHandler) {}

bool UI_SendBackToBoneyard::Shown() const { return panel_.featureRoot.ActiveSelf(); }

void UI_SendBackToBoneyard::CheckState() {
  if (!gameplaySystem_) return;
  auto& game = *gameplaySystem_;
  const auto& config = config_.Value();
  const auto& table = game.TilesController().Table();
  const auto& hand = game.Human().Tiles();
  // An empty hand, or one with no domino that fits the table, gets no offer.
  const bool playable = std::ranges::any_of(hand, [&](const auto& tile) { return table.IsMatchPossible(tile); });
  // The edges differ: the hand must exceed its minimum, so a minimum of 3 needs 4 dominoes, while
  // 2 tiles on the table are already enough. 13 left in the boneyard passes and 14 does not.
  const bool conditions = OfferUnlocked(config, game.Profile().RoundsStarted()) &&
                          static_cast<int>(hand.size()) > config.player_dominoes_minimum &&
                          game.CurrentGameplaySettings().BackToBoneyardUsed < config.limit_per_round &&
                          table.TilesOnTableCount() >= kTableTilesNeeded &&
                          game.Deck().TilesInDeckCount() < kBoneyardBeforeDrawing;
  ActivateFeature(playable && conditions && adsHandler_.IsAdReady());
}

void UI_SendBackToBoneyard::ActivateFeature(bool activate) {
  panel_.featureRoot.SetActive(activate);
  if (!activate || !gameplaySystem_) return;
  auto& game = *gameplaySystem_;
  // Counted when the panel opens, so an offer that is declined uses up the round's limit just as a
  // paid one does.
  ++game.CurrentGameplaySettings().BackToBoneyardUsed;
  auto state = std::make_shared<match::BackDominoToBoneyardState>(game);
  // Read before the move below, which leaves the shared pointer empty.
  state_ = state.get();
  game.SetState(std::move(state));
  StartTimer(engine::Handle<UI_SendBackToBoneyard>(this), config_.Value().timer_active_seconds, game.Token()).Detach();
}

engine::Task<> UI_SendBackToBoneyard::StartTimer(engine::Handle<UI_SendBackToBoneyard> self, float seconds,
                                                 engine::CancellationToken token) {
  auto* offer = self.Get();
  co_await RunCountdown({.spec = {.seconds = seconds, .waitFirstFrame = true},
                         .progress = engine::Handle<engine::Image>(&offer->panel_.progress),
                         .shown = [self] { return self.Get() && self.Get()->Shown(); },
                         .audio = &offer->gameplaySystem_->AudioController()},
                        token);
  // Does nothing when the panel has already been closed, since Disable returns early on a hidden
  // panel.
  if (auto* live = self.Get()) live->Disable(true);
}

// A withdrawal hands the turn back only from the offer's own state: a turn that has moved on (the
// reward already applied, the match left or restarted) is not taken over.
void UI_SendBackToBoneyard::Disable(bool changeState) {
  if (!Shown()) return;
  panel_.featureRoot.SetActive(false);
  // Looked up before state_ is cleared, because OwnState compares against it.
  auto* own = OwnState();
  state_ = nullptr;
  if (changeState && own) gameplaySystem_->SetState(std::make_shared<match::PlayerTurnState>(*gameplaySystem_, false));
}

// state_ is compared but not dereferenced here. The cast holds because ActivateFeature is the one
// place that stores a state in it, and that is a BackDominoToBoneyardState.
match::BackDominoToBoneyardState* UI_SendBackToBoneyard::OwnState() const {
  if (!gameplaySystem_ || !state_ || gameplaySystem_->CurrentState() != state_) return nullptr;
  return static_cast<match::BackDominoToBoneyardState*>(gameplaySystem_->CurrentState());
}

bool UI_SendBackToBoneyard::CanSendBack() const {
  auto* own = OwnState();
  return Shown() && own && own->CanSendBack();
}

// Expects CanSendBack() to hold, as the current state is taken to be the offer's own.
void UI_SendBackToBoneyard::SendBack() {
  auto& game = *gameplaySystem_;
  game.AnalyticsHandler().SendPowerupUsedEvent(PowerupName(EPowerup::BackToBoneyard));
  SendBackOn(game.CurrentStatePtr()).Detach();
  // From here CanSendBack() is false, and the countdown's end merely hides the panel instead of
  // starting the player's turn over the one the reward has moved on.
  state_ = nullptr;
  panel_.featureButton.SetActive(false);
}

}  // namespace hud
