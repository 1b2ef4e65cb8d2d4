/*
 * Lets the human draw: Start opens the boneyard, and an accepted click moves one tile from the
 * deck to the hand, which is then tested against the table. A possible move sets PlayerTurnState,
 * an empty boneyard passes the move, and otherwise the lucky draw is offered, which puts the last
 * tile back and readies the boneyard for another click. isInputBlocked_ keeps clicks and lucky
 * draws from overlapping, since both wait halfway through changing the hand and the deck.
 */
#include "match/states/boneyard_state.hpp"

#include "board/tiles_controller.hpp"
#include "engine/task/frame_loop.hpp"
#include "foundation/sound/audio_controller.hpp"
#include "match/gameplay_settings.hpp"
#include "match/gameplay_system.hpp"
#include "match/states/player_turn_state.hpp"
#include "opponents/difficulty_controller.hpp"
#include "opponents/dynamic_difficulty.hpp"
#include "opponents/player.hpp"

namespace match {

namespace {
using std::chrono::milliseconds;
constexpr auto kSettle = milliseconds(50);
constexpr float kDrawFlight = 0.5f;
constexpr float kLuckySoundDelay = 0.3f;
// Longer than the slowest gathering move: 0.5 s of flight plus a random value below 0.2 s gives at
// most 0.7 s.
constexpr auto kGather = milliseconds(750);
}  // namespace

engine::Task<> BoneyardState::Start() {
  co_await State::Start();
  auto& game = Gameplay();
  auto token = game.Token();
  auto& ui = game.UIController();
  co_await engine::Delay(kSettle, token);
  game.AudioController().PlayWhooshMain();
  ui.HideBoneyardPreview();
  ui.DisablePowerups();
  ui.ClearDoubleCheckFlag();
  ui.DisableBackToBoneyardButton();
  game.StartPlayerTimer(game.CurrentPlayerId());
  co_await game.ShowBoneyard(true, token);
  co_await engine::Delay(kSettle, token);
  RefreshLuckyDrawButton();
}

bool BoneyardState::IsMatchingTileAvailable() const {
  auto& game = Gameplay();
  const auto& table = game.TilesController().Table();
  for (const auto& tile : game.GetTilesOnBoneyard()) {
    if (table.IsMatchPossible(tile)) return true;
  }
  return false;
}

void BoneyardState::ShowLuckyDrawPowerup() { Gameplay().UIController().ShowLuckyDraw(); }

void BoneyardState::RefreshLuckyDrawButton() {
  Gameplay().UIController().UpdateLuckyDrawHighCPMButton(IsMatchingTileAvailable());
}

// The difficulty controller is asked last, and only when highCPM_ and both settings are false.
// highCPM_ keeps its value after a lucky draw, so it goes on deciding the later clicks of this
// state.
bool BoneyardState::IsLucky() {
  auto& settings = Gameplay().CurrentGameplaySettings();
  return highCPM_ || settings.BoneyardMaxLuck() || settings.IsLuckyDrawUsed() ||
         Gameplay().DifficultyController().IsPlayerBoneyardLuckyDraw();
}

// Keeps the clicked tile when its fit already agrees with the luck, otherwise takes the first
// boneyard tile that does. With 5 and 2 open, a lucky click on 4-1 yields 2-6 if that comes first
// among the fitting tiles, while an unlucky click on 2-6 yields a tile that does not fit. When no
// tile agrees, the clicked one is drawn after all.
rules::TileRef BoneyardState::ChooseDrawnTile(const rules::TileRef& clicked, bool lucky) const {
  auto& game = Gameplay();
  const auto& table = game.TilesController().Table();
  if (table.IsMatchPossible(clicked) == lucky) return clicked;
  for (const auto& tile : game.GetTilesOnBoneyard()) {
    if (table.IsMatchPossible(tile) == lucky) return tile;
  }
  return clicked;
}

engine::Task<> BoneyardState::TileClicked(rules::TileRef tile, bool isDragging) {
  if (isInputBlocked_) co_return;
  // Set before the first wait, so a second click in the same frame is dropped.
  isInputBlocked_ = true;
  co_await State::TileClicked(tile, isDragging);
  auto& game = Gameplay();
  auto& tiles = game.TilesController();
  // During the frame the state may have been replaced or the tile may have left the boneyard.
  if (!IsCurrent() || !tiles.CheckIfTileIsInBoneyard(tile)) {
    isInputBlocked_ = false;
    RefreshLuckyDrawButton();
    co_return;
  }
  game.CurrentGameplaySettings().PlayerBonesFromBoneyardAnalytics += 1;
  game.AudioController().PlayDominoTake(0);
  game.UIController().PlayTileParticles(tiles.WorldPosition(tile));
  rules::TileRef drawn = ChooseDrawnTile(tile, IsLucky());
  // The chosen tile takes the clicked tile's place, so the flight starts where the player tapped.
  if (drawn != tile) tiles.SwapPositions(drawn, tile);
  // Stays faded in the hand unless a move turns out to be possible.
  tiles.SetFaded(drawn, true);
  auto& player = game.GetPlayer(game.CurrentPlayerId());
  game.RemoveTileFromDeck(drawn);
  player.AddTilesToHand({drawn});
  co_await player.FlyAndSortTilesInHand({drawn}, game.Token(), kDrawFlight, 0, true);
  // A round restarted or a match left during the flight: the draw hands on nothing.
  if (!IsCurrent()) co_return;
  if (player.CheckIfMoveAvailable(tiles.Table())) {
    tiles.SetFaded(drawn, false);
    tiles.HideBoneyard();
    game.SetState(std::make_shared<PlayerTurnState>(game, true));
  } else if (game.IsBoneyardEmpty()) {
    tiles.HideBoneyard();
    game.NextMove();
  } else {
    ShowLuckyDrawPowerup();
  }
  game.CurrentGameplaySettings().DynamicDifficultyHelper().BoneyardUsed();
  game.UpdateBoneyardText();
  isInputBlocked_ = false;
  RefreshLuckyDrawButton();
}

// The lucky draw gives back the tile just drawn and draws again: it needs one drawn tile that is
// not the golden tile, which never enters the boneyard.
bool BoneyardState::CanUsePowerup(EPowerup powerup) const {
  if (powerup != EPowerup::LuckyDraw || isInputBlocked_ || !IsCurrent()) return false;
  auto& game = Gameplay();
  rules::TileRef last = game.Human().GetLastTile();
  // The null test has to come before IsGolden, because the human may have no last tile.
  return !game.IsBoneyardEmpty() && last && !last->IsGolden();
}

engine::Task<bool> BoneyardState::LuckyDrawClicked(bool highCPM) {
  auto& game = Gameplay();
  if (!CanUsePowerup(EPowerup::LuckyDraw)) co_return false;
  game.AudioController().PlayLuckyDraw(kLuckySoundDelay);
  // Has to follow the CanUsePowerup check, which refuses while input is blocked, and precede the
  // first wait.
  isInputBlocked_ = true;
  game.UIController().HideLuckyDraw();
  highCPM_ = highCPM;
  co_await State::LuckyDrawClicked(highCPM);
  auto& player = game.Human();
  rules::TileRef last = player.GetLastTile();
  auto& tiles = game.TilesController();
  tiles.SetFaded(last, false);
  player.RemoveTileFromHand(last);
  tiles.ReturnToTilesParent(last);
  game.Deck().AddTileToDeck(last);
  game.Deck().RandomizeDeckOrder();
  if (auto* hand = player.HandView()) {
    co_await hand->FlyTileToBoneyard(last, tiles.BoneyardCurrentPos(), game.Token(), kDrawFlight, 0);
  }
  co_await GatherBoneyard();
  tiles.SortTileOnBoneyard(game.Deck(), false);
  game.CurrentGameplaySettings().LuckyDrawUse();
  isInputBlocked_ = false;
  co_return true;
}

engine::Task<> BoneyardState::GatherBoneyard() {
  auto& game = Gameplay();
  auto& tiles = game.TilesController();
  for (const auto& tile : game.GetTilesOnBoneyard()) {
    tiles.MoveTo(tile, tiles.BoneyardCurrentPos(), kDrawFlight, game.Random().Range(0.0f, 0.2f));
  }
  co_await engine::Delay(kGather);
}

// Brings back the preview that Start hid, whichever way the state ends.
void BoneyardState::DisposeState() {
  Gameplay().AudioController().PlayWhooshClose1();
  Gameplay().UIController().ShowBoneyardPreview();
}

}  // namespace match
