/*
 * Carries out two offers, each of which ends by setting PlayerTurnState if its state is still
 * current. The extra bones run entirely inside Start. The send-back is split: Start picks and
 * marks a domino, and BackToBoneyard, called later, moves it. Between the two, tile_ holds the
 * choice, and DisposeState unmarks it if it was not sent.
 */
#include "match/states/offer_states.hpp"

#include "board/tile.hpp"
#include "board/tiles_controller.hpp"
#include "engine/task/frame_loop.hpp"
#include "match/gameplay_settings.hpp"
#include "match/gameplay_system.hpp"
#include "match/states/player_turn_state.hpp"
#include "opponents/player.hpp"

namespace match {

namespace {
constexpr float kDrawFlight = 0.5f;
constexpr float kReturnFlight = 0.5f;
// The domino rests in the boneyard a moment before the boneyard is shuffled.
constexpr auto kAfterReturn = std::chrono::milliseconds(1000);
}  // namespace

engine::Task<> OpponentExtraBonesState::Start() {
  co_await State::Start();
  auto& game = Gameplay();
  auto token = game.Token();
  auto& bot = game.Bot();
  auto drawn =
      game.TilesController().DrawTilesFromDeck(game.Deck(), game.CurrentGameplaySettings().OpponentExtraBonesValue());
  bot.AddTilesToHand(drawn);
  co_await bot.FlyAndSortTilesInHand(drawn, token, kDrawFlight, 0, true);
  // The flight may outlast this state, and a replaced one must not set the next turn.
  if (!IsCurrent()) co_return;
  game.UIController().UpdateBoneyard(game.Deck().TilesInDeckCount());
  game.SetState(std::make_shared<PlayerTurnState>(game, true));
}

engine::Task<> BackDominoToBoneyardState::Start() {
  co_await State::Start();
  auto& game = Gameplay();
  auto& human = game.Human();
  human.FadeOutTiles();
  tile_ = human.GetHighestDoubletTile();
  // A doublet wins over a higher ordinary tile: from 3-3 and 6-5 the choice is 3-3, and 6-5 is
  // taken only when the hand has no doublet.
  if (!tile_) tile_ = human.GetHighestRankTile();
  // The golden tile never goes into the boneyard; with nothing else in hand there is nothing to send.
  if (tile_ && tile_->IsGolden()) tile_.reset();
  // With tile_ empty, CanSendBack stays false and BackToBoneyard does nothing.
  if (!tile_) co_return;
  if (auto* view = game.TilesController().TileOf(*tile_)) {
    view->FadeIn();
    view->EnableYellowGlow();
    view->DisableCollider();
  }
}

engine::Task<> BackDominoToBoneyardState::BackToBoneyard() {
  if (!CanSendBack()) co_return;
  // Set before the first wait, so a second call is refused. It is not cleared again: one state
  // sends back at most one domino.
  sending_ = true;
  co_await State::BackToBoneyard();
  auto& game = Gameplay();
  auto token = game.Token();
  auto& tiles = game.TilesController();
  auto& player = game.GetPlayer(game.CurrentPlayerId());
  // A copy, because tile_ is reset below while the tile is still needed to enable its collider.
  auto tile = tile_;
  tiles.DisableGlows(tile);
  player.RemoveTileFromHand(tile);
  if (auto* view = player.HandView())
    co_await view->FlyTileToBoneyard(tile, tiles.BoneyardCurrentPos(), token, kReturnFlight, 0);
  game.Deck().AddTileToDeck(tile);
  // From here DisposeState, which SetState calls at the end of this flow, finds nothing to unmark.
  tile_.reset();
  // In the boneyard it can be drawn again.
  if (auto* view = tiles.TileOf(*tile)) view->EnableCollider();
  player.SortTiles(0, false);
  co_await engine::Delay(kAfterReturn, token);
  game.UIController().UpdateBoneyard(game.Deck().TilesInDeckCount());
  game.Deck().RandomizeDeckOrder();
  tiles.SortTileOnBoneyard(game.Deck(), true);
  player.FadeOutTiles();
  player.FadeInMatchingTiles(tiles.Table());
  if (IsCurrent()) game.SetState(std::make_shared<PlayerTurnState>(game, true));
}

// A domino that stays in the hand can be played again.
void BackDominoToBoneyardState::DisposeState() {
  if (!tile_) return;
  auto& tiles = Gameplay().TilesController();
  tiles.DisableGlows(tile_);
  if (auto* view = tiles.TileOf(*tile_)) view->EnableCollider();
}

}  // namespace match
