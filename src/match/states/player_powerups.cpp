// The power-ups that act on the human's turn: change one hand tile for a boneyard tile, redraw the
// whole hand, take an end tile off the table, and a look at two of the opponent's tiles. Each holds
// the turn's taps while it runs; a change or removal waiting for the player's choice ends with the
// turn, having changed nothing.
#include <algorithm>

#include "board/tile.hpp"
#include "board/tiles_controller.hpp"
#include "engine/task/frame_loop.hpp"
#include "engine/tween/node_tweens.hpp"
#include "foundation/sound/audio_controller.hpp"
#include "match/gameplay_settings.hpp"
#include "match/gameplay_system.hpp"
#include "match/states/player_turn_state.hpp"
#include "opponents/player.hpp"

namespace match {

namespace {
using std::chrono::milliseconds;
constexpr auto kChoicePoll = milliseconds(100);
constexpr auto kAfterChange = milliseconds(1500);
constexpr auto kBeforeBlocked = milliseconds(800);
constexpr auto kAfterRedraw = milliseconds(800);
constexpr auto kBeforeRedrawBlocked = milliseconds(100);
constexpr auto kBeforeReveal = milliseconds(600);
constexpr auto kShowDominoes = milliseconds(3000);
constexpr float kShakeStep = 0.05f;
constexpr float kReturnFlight = 0.5f;
constexpr float kRedrawFlight = 2;
constexpr float kRedrawDelay = 1;
constexpr float kRevealTurn = 0.5f;
// Counted from the start of each reveal. The second reveal starts 0.6 s after the first, so the
// sounds are due at about 3.3 s and 3.9 s, before ShowDominoes ends its wait at about 4.2 s.
constexpr float kHideSoundDelay = 3.3f;
constexpr float kHintLift = 0.3f;
constexpr int kHandSize = 7;
// The removed tile spins away towards the top right of the table.
const glm::vec3 kRemovedSpin{720, 0, 0};
constexpr float kRemovedGrowth = 1.2f;
constexpr float kRemovedFlight = 0.75f;

bool HasOrdinaryTile(const opponents::Player& player) {
  return std::ranges::any_of(player.Tiles(), [](const rules::TileRef& tile) { return !tile->IsGolden(); });
}

// Not the opposite of HasOrdinaryTile: a hand with the golden tile and a 4-2 satisfies both, so it
// may change a tile but not redraw.
bool HoldsGolden(const opponents::Player& player) {
  return std::ranges::any_of(player.Tiles(), [](const rules::TileRef& tile) { return tile->IsGolden(); });
}
}  // namespace

// The handlers below ask this again on entry and set inputBlocked_ before their first wait, so a
// second tap, on the same or another power-up, is refused while one is running.
bool PlayerTurnState::CanUsePowerup(EPowerup powerup) const {
  if (!IsCurrent() || inputBlocked_) return false;
  auto& game = Gameplay();
  const auto& player = game.Human();
  switch (powerup) {
    case EPowerup::Hints:
      return player.Tiles().size() > 1 && !player.HintPowerupUsed();
    case EPowerup::ChangeDomino:
      // The deck must hold a tile because SwapChosenTile uses the front of what it draws without
      // testing it.
      return game.Deck().TilesInDeckCount() > 0 && HasOrdinaryTile(player);
    // The golden tile stays out of the boneyard: no redraw while the hand holds it.
    case EPowerup::RedrawDominoes:
      return !player.Tiles().empty() && !HoldsGolden(player);
    case EPowerup::RemoveDomino:
      // Needs at least three tiles, so that two or more are left on the table after the removal.
      return game.TilesController().Table().TilesOnTableCount() > 2;
    case EPowerup::ShowDominoes:
      return !game.Bot().Tiles().empty();
    default:
      return false;
  }
}

// Polls every 100 ms until waiting() turns false. Returns true for a choice made, and false once
// the turn is replaced or the match cancelled. The turn is tested before the choice is asked about
// again, so a choice made in the same interval in which the turn ended counts as none.
engine::Task<bool> PlayerTurnState::WaitForChoice(std::function<bool()> waiting) {
  auto& game = Gameplay();
  // Kept from the start of the wait, because a restart may give the machine a new source, whose
  // token would not show that this one was cancelled.
  auto token = game.Token();
  while (waiting()) {
    // Waits on the lifetime token, not the match's: a cancelled match token would throw out of the
    // delay, and the caller would skip taking back its pending power-up.
    co_await engine::Delay(kChoicePoll, game.LifetimeToken());
    if (!IsCurrent() || token.IsCancelled()) co_return false;
  }
  co_return true;
}

engine::Task<bool> PlayerTurnState::ChangeDominoTileClicked() {
  if (!CanUsePowerup(EPowerup::ChangeDomino)) co_return false;
  // Keeps this state alive through the waits below, even after another state has replaced it.
  auto self = shared_from_this();
  auto& game = Gameplay();
  auto& player = game.Human();
  inputBlocked_ = true;
  player.UseChangeDominoPowerup();
  co_await State::ChangeDominoTileClicked();
  co_await ShakeHand();
  bool chosen = co_await WaitForChoice([&player] { return player.IsWaitingForChangeDomino(); });
  if (!chosen) {
    // Takes the player out of the choosing mode that UseChangeDominoPowerup began, so a later tap
    // is not read as a choice.
    player.CancelChangeDominoPowerup();
    player.FadeOutTiles();
    inputBlocked_ = false;
    co_return false;
  }
  co_await SwapChosenTile(player.TileToChange());
  // Still true: the swap has already begun, so the power-up counts as used even though the turn is
  // gone.
  if (!IsCurrent()) co_return true;
  co_await engine::Delay(kAfterChange, game.Token());
  if (!IsCurrent()) co_return true;
  RefreshHint();
  // The new tile may fit no better than the old one, so the changed hand is tested for a move.
  co_await BlockIfStuck(kBeforeBlocked);
  inputBlocked_ = false;
  co_return true;
}

engine::Task<> PlayerTurnState::ShakeHand() {
  auto& game = Gameplay();
  auto& player = game.Human();
  auto& tiles = game.TilesController();
  game.AudioController().PlayShake();
  player.FadeInAllTiles();
  const auto& hand = player.Tiles();
  for (size_t i = 0; i < hand.size(); ++i) {
    auto* view = tiles.TileOf(*hand[i]);
    if (!view) continue;
    // The value grows along the hand: the first tile gets 0 and the seventh 0.05 * 6 = 0.3.
    view->Shake(kShakeStep * static_cast<float>(i));
    view->PlayParticlesPowerup();
  }
  auto& ui = game.UIController();
  // The step needs a first tile to point at. That tile is moved by 0.3 along z, and the tutorial
  // is shown at the same position.
  if (!ui.IsChangeDominoStep2TutorialCompleted() && !hand.empty()) {
    glm::vec3 position = tiles.WorldPosition(hand.front());
    position.z -= kHintLift;
    if (auto* view = tiles.TileOf(*hand.front())) view->GetNode().SetWorldPosition(position);
    ui.AdditionalTutorialStep(EPowerup::ChangeDomino, position);
  }
  co_return;
}

// The chosen tile goes back to the boneyard once a new one has left it, so the two always differ.
engine::Task<> PlayerTurnState::SwapChosenTile(rules::TileRef chosen) {
  auto& game = Gameplay();
  auto& player = game.Human();
  auto& tiles = game.TilesController();
  auto token = game.Token();
  game.AudioController().PlayDominoChange();
  player.FadeOutTiles();
  auto drawn = tiles.DrawTilesFromDeck(game.Deck(), 1);
  // Exchanged in one step before any flight, so the hand keeps its tile count while the two tiles
  // are moving.
  player.SwitchTilesInHand(chosen, drawn.front());
  tiles.SetFaded(drawn.front(), true);
  if (auto* hand = player.HandView()) {
    co_await hand->ReturnTileToBoneyard(chosen, tiles.BoneyardCurrentPos(), token, kReturnFlight, 0);
  }
  // A round restarted meanwhile has a boneyard of its own, which the old round's tiles stay out of.
  if (!IsCurrent()) co_return;
  game.Deck().AddTileToDeck(chosen);
  co_await player.FlyAndSortTilesInHand(drawn, token, kReturnFlight, 0, true);
  if (!IsCurrent()) co_return;
  // Shuffled only after both flights, then laid out in the new order, so the returned tile's place
  // does not give it away.
  game.Deck().RandomizeDeckOrder();
  tiles.SortTileOnBoneyard(game.Deck(), true);
}

// Brings the hand's look in line with the table after either has changed: everything is dimmed
// first, then the matching tiles are lit. A hint already bought is chosen anew, since the hinted
// tile may have left the hand or may no longer fit.
void PlayerTurnState::RefreshHint() {
  auto& game = Gameplay();
  auto& player = game.Human();
  player.FadeOutTiles();
  player.FadeInMatchingTiles(game.TilesController().Table());
  if (!player.HintPowerupUsed() || !player.CheckIfMoveAvailable(game.TilesController().Table())) return;
  if (hint_) game.TilesController().DisableGlows(hint_);
  hint_ = player.UseHintPowerup(game.Mode().Mode(), game.SeatsBoard());
}

// Does nothing when a move exists. Otherwise it pauses, so the player sees the new situation
// before the blocked flow takes over.
engine::Task<> PlayerTurnState::BlockIfStuck(std::chrono::milliseconds pause) {
  auto& game = Gameplay();
  if (game.Human().CheckIfMoveAvailable(game.TilesController().Table())) co_return;
  co_await engine::Delay(pause, game.Token());
  co_await game.PlayerBlocked(*this, game.Token());
}

engine::Task<bool> PlayerTurnState::ReDrawDominoesClicked(bool highCPM) {
  if (!CanUsePowerup(EPowerup::RedrawDominoes)) co_return false;
  auto self = shared_from_this();
  auto& game = Gameplay();
  auto& player = game.Human();
  auto& tiles = game.TilesController();
  inputBlocked_ = true;
  co_await State::ReDrawDominoesClicked(highCPM);
  // False here, because the hand has not been touched yet. After TakeTiles the same check returns
  // true, since the redraw is under way.
  if (!IsCurrent()) co_return false;
  // Only while this turn is current: a restart gives the round a new boneyard.
  auto& deck = game.Deck();
  game.UIController().FadeRedrawPowerup();
  std::vector<rules::TileRef> oldTiles = player.TakeTiles();
  auto& settings = game.CurrentGameplaySettings();
  // A first use needs both an unused redraw and no move made so far. It skips both draws below,
  // and FirstRedrawUse is called instead, once the old tiles are back in the boneyard.
  const bool firstUse = !settings.IsRedrawDominoesUsed() && settings.MovesCounter == 0;
  // Draws before the old tiles go back, so they cannot return straight to the hand. With 4 tiles
  // in the boneyard it takes min(7, 4) = 4, and the later step draws the missing 3 from a boneyard
  // that by then holds the old hand.
  if (!firstUse) player.AddTilesToHand(tiles.DrawTilesFromDeck(deck, std::min(kHandSize, deck.TilesInDeckCount())));
  game.AudioController().PlayDominoClose();
  co_await ReturnHandToBoneyard(oldTiles);
  if (!IsCurrent()) co_return true;
  // A boneyard short of a hand fills it up from the tiles just given back.
  const int missing = kHandSize - static_cast<int>(player.Tiles().size());
  if (!firstUse && missing > 0) player.AddTilesToHand(tiles.DrawTilesFromDeck(deck, missing));
  if (firstUse || highCPM) game.FirstRedrawUse(highCPM);
  game.AudioController().PlayDominoOpen(1);
  co_await player.FlyAndSortTilesInHand(player.Tiles(), game.Token(), kRedrawFlight, kRedrawDelay, true);
  if (!IsCurrent()) co_return true;
  game.Deck().RandomizeDeckOrder();
  tiles.SortTileOnBoneyard(game.Deck(), true);
  game.UpdateBoneyardText();
  co_await engine::Delay(kAfterRedraw, game.Token());
  if (!IsCurrent()) co_return true;
  inputBlocked_ = false;
  RefreshHint();
  co_await BlockIfStuck(kBeforeRedrawBlocked);
  if (!IsCurrent()) co_return true;
  // The buttons are judged by the counts after the redraw, and only while this turn still owns
  // them.
  game.UIController().UpdatePowerupsState(tiles.Table().TilesOnTableCount(), game.Deck().TilesInDeckCount(),
                                          static_cast<int>(player.Tiles().size()), player.HintPowerupUsed());
  co_return true;
}

// Flies the tiles back one at a time, adding each to the deck after its own flight. The vector is
// taken by value, so the coroutine owns the list through its waits. Without a hand view the tiles
// join the deck with no flight.
engine::Task<> PlayerTurnState::ReturnHandToBoneyard(std::vector<rules::TileRef> oldTiles) {
  auto& game = Gameplay();
  auto& tiles = game.TilesController();
  auto* hand = game.Human().HandView();
  for (size_t i = 0; i < oldTiles.size(); ++i) {
    if (hand) {
      co_await hand->ReturnTileToBoneyard(oldTiles[i], tiles.BoneyardCurrentPos(), game.Token(), kReturnFlight,
                                          kShakeStep * static_cast<float>(i));
    }
    // Tested for each tile: a turn replaced during a flight must not add the remaining tiles to
    // the deck of a new round.
    if (!IsCurrent()) co_return;
    game.Deck().AddTileToDeck(oldTiles[i]);
  }
}

engine::Task<bool> PlayerTurnState::RemoveDomino() {
  if (!CanUsePowerup(EPowerup::RemoveDomino)) co_return false;
  auto self = shared_from_this();
  auto& game = Gameplay();
  auto& table = game.TilesController().Table();
  inputBlocked_ = true;
  co_await State::RemoveDomino();
  table.UseRemoveTilePowerup();
  game.Human().FadeOutTiles();
  // The table holds no tile to remove until the player picks one, and that pick ends the wait.
  bool chosen = co_await WaitForChoice([&table] { return !table.TileToRemove(); });
  if (!chosen) {
    table.CancelRemoveTilePowerup();
    inputBlocked_ = false;
    co_return false;
  }
  rules::TileRef tile = table.TileToRemove();
  // The tile leaves the table's own record first. Its view stays until the animation completes, so
  // its position can still be read for the hand animation.
  table.RemoveTile(tile);
  game.AudioController().PlayDominoTake(0.5f);
  co_await game.UIController().ShowRemoveTileHandAnimation(game.TilesController().WorldPosition(tile));
  co_await AnimateRemovedTile(tile);
  table.RemoveTilePowerupUsed();
  // Removing an end tile changes what fits, so the matching tiles, any hint and the blocked test
  // are all worked out again.
  RefreshHint();
  co_await BlockIfStuck(kBeforeBlocked);
  inputBlocked_ = false;
  co_return true;
}

// Starts the tweens and returns without waiting for them, so the caller refreshes the hand while
// the tile is still flying. A tile without a view is skipped.
engine::Task<> PlayerTurnState::AnimateRemovedTile(rules::TileRef tile) {
  auto& game = Gameplay();
  auto& tiles = game.TilesController();
  auto* view = tiles.TileOf(*tile);
  if (!view) co_return;
  auto& node = view->GetNode();
  view->PlayParticlesRemoveDominoPowerup();
  engine::tween::RotateLocalBy(node, kRemovedSpin, 1);
  engine::tween::ScaleLocal(node, node.LocalScale() * kRemovedGrowth, 0.5f);
  // Read before the move starts. Its z keeps the flight at the same depth, and the whole position
  // is put back on the hidden node before the tile is destroyed.
  const glm::vec3 start = node.LocalPosition();
  engine::tween::MoveLocal(node, {30, 30, start.z}, kRemovedFlight)
      .SetEase(engine::Ease::InCirc)
      .OnComplete([&tiles, &node, tile, start, token = game.Token()] {
        node.SetActive(false);
        node.SetLocalPosition(start);
        tiles.DestroyTile(tile, token);
      });
  co_return;
}

engine::Task<bool> PlayerTurnState::ShowDominoes(int tilesAmountToShow) {
  if (!CanUsePowerup(EPowerup::ShowDominoes)) co_return false;
  auto self = shared_from_this();
  auto& game = Gameplay();
  auto& human = game.Human();
  inputBlocked_ = true;
  // Dragging is switched off separately from the tap block and has to be switched on again at the
  // end.
  if (auto* hand = human.HandView()) hand->SetDraggable(human.Tiles(), false);
  co_await State::ShowDominoes(tilesAmountToShow);
  // Exactly the first and the last of the opponent's tiles, whatever the amount asked.
  const auto botTiles = game.Bot().Tiles();
  if (!botTiles.empty()) co_await RevealBotTile(botTiles.front(), false);
  // With a single tile, first and last are the same, so it is revealed once.
  if (botTiles.size() >= 2) co_await RevealBotTile(botTiles.back(), true);
  // The two reveals take 0.6 s each before this wait, so input stays blocked for about 0.6 + 0.6 +
  // 3.0 = 4.2 s in all.
  co_await engine::Delay(kShowDominoes, game.Token());
  if (auto* hand = human.HandView()) hand->SetDraggable(human.Tiles(), true);
  inputBlocked_ = false;
  co_return true;
}

engine::Task<> PlayerTurnState::RevealBotTile(rules::TileRef tile, bool isSecond) {
  auto& game = Gameplay();
  auto& audio = game.AudioController();
  audio.PlayShowDominoes();
  if (isSecond) {
    audio.PlayDominoHide2(kHideSoundDelay);
  } else {
    audio.PlayDominoHide1(kHideSoundDelay);
  }
  game.UIController().ShowDominoesPowerupEffect(game.TilesController().WorldPosition(tile));
  co_await engine::Delay(kBeforeReveal, game.Token());
  // Detached, so the caller can start the second reveal while the first tile is still turning.
  if (auto* hand = game.Bot().HandView()) hand->RevealTile(tile, game.Token(), kRevealTurn, 0).Detach();
}

}  // namespace match
