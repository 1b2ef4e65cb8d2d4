/*
 * Keeps a seat's hand and scores and passes changes on to the hand view when there is one. The
 * tile list is what counts and the view only follows it: questions about the hand go to the free
 * hand queries, and work on the view is skipped while none is set. Removing a tile triggers a new
 * layout, but adding or switching tiles does not, so the screen waits for SortTiles or
 * FlyAndSortTilesInHand.
 */
#include "opponents/player.hpp"

#include <algorithm>

#include "opponents/ai_logic.hpp"

namespace opponents {

engine::Task<rules::TileRef> Player::MakeMove(TilesController*, engine::CancellationToken) { co_return nullptr; }

engine::Task<rules::TileRef> Player::MakeMove(rules::EMode, TilesController*, DifficultyController*,
                                              engine::CancellationToken, TurnCheck) {
  co_return nullptr;
}

engine::Task<> Player::SimulateMove(TilesController*, engine::CancellationToken) { co_return; }

engine::Task<rules::TileRef> Player::DrawFromBoneyard(int*, TilesController*, rules::Deck*, DifficultyController*,
                                                      engine::CancellationToken, TurnCheck) {
  co_return nullptr;
}

// The removal ends in a new layout, so one call both lays the tile and rearranges what is left of
// the seat's hand.
void TilesController::AddToTable(Player& seat, const rules::TileRef& tile, rules::EDirection direction) {
  GetTable().AddTileToTable(tile, direction);
  seat.RemoveTileFromHand(tile);
}

// Total and round points move together until NewRound clears the second: a total of 40 plus 15
// gives 55 and 15, and after NewRound 55 and 0.
void Player::AddPoints(int points) {
  points_ += points;
  roundPoints_ += points;
}

void Player::RemovePoints(int points) {
  points_ -= points;
  roundPoints_ -= points;
}

void Player::NewRound() {
  roundPoints_ = 0;
  hintPowerupUsed_ = false;
}

std::vector<rules::TileRef> Player::GetAvailableMoves(const rules::Table& table) const {
  // The member of the same name hides the free function, so the call needs the namespace to
  // compile.
  return opponents::GetAvailableMoves(tiles_, table);
}

rules::TileRef Player::CheckIfMoveAvailable(const rules::Table& table) const {
  return opponents::CheckIfMoveAvailable(tiles_, table);
}

rules::TileRef Player::CheckIfDoubletInHand(rules::ETiles value) const {
  return opponents::CheckIfDoubletInHand(tiles_, value);
}

void Player::AddTilesToHand(const std::vector<rules::TileRef>& tiles) {
  tiles_.insert(tiles_.end(), tiles.begin(), tiles.end());
}

void Player::RemoveTileFromHand(const rules::TileRef& tile) {
  // A tile that is not held leaves the list as it is, but the layout still runs.
  std::erase(tiles_, tile);
  SortTiles(0, false);
}

void Player::ClearHand() {
  // The view is given the list while it still holds the tiles, so this has to come before the
  // clearing.
  if (view_) view_->ClearHand(tiles_);
  tiles_.clear();
}

void Player::SwitchTilesInHand(const rules::TileRef& toRemove, const rules::TileRef& toAdd) {
  std::erase(tiles_, toRemove);
  tiles_.push_back(toAdd);
}

engine::Task<> Player::FlyAndSortTilesInHand(std::vector<rules::TileRef> tiles, engine::CancellationToken token,
                                             float time, float delay, bool enableInput) {
  if (view_ == nullptr) co_return;
  co_await view_->FlyAndSortTilesInHand(tiles_, std::move(tiles), time, isBotPlayer_, token, delay, enableInput);
}

void Player::SortTiles(float delay, bool instant) {
  if (view_ != nullptr) view_->SortTilesInHand(tiles_, delay, instant);
}

void Player::FadeOutTiles() {
  if (view_ == nullptr) return;
  for (const auto& tile : tiles_) {
    if (!tile->IsGolden()) view_->SetDimmed(*tile, true);
  }
}

// This only undims, so FadeOutTiles has to come first for the matching tiles to stand out.
void Player::FadeInMatchingTiles(const rules::Table& table) {
  if (view_ == nullptr) return;
  for (const auto& tile : GetAvailableMoves(table)) {
    if (!tile->IsGolden()) view_->SetDimmed(*tile, false);
  }
}

void Player::FadeInAllTiles() {
  if (view_ == nullptr) return;
  for (const auto& tile : tiles_) view_->SetDimmed(*tile, false);
}

rules::TileRef Player::UseHintPowerup(rules::EMode mode, TilesController& tiles) {
  // Set before the search, so the hint counts as used even when no tile fits.
  hintPowerupUsed_ = true;
  auto best = AILogic::GetTileForNextMove(mode, tiles_, tiles.GetTable());
  if (best && view_ != nullptr) view_->ShowHint(*best);
  return best;
}

void Player::SelectTileToChange(rules::TileRef tile) {
  if (!isWaitingForChangeDomino_ || !tile || tile->IsGolden()) return;
  if (std::find(tiles_.begin(), tiles_.end(), tile) == tiles_.end()) return;
  tileToChange_ = std::move(tile);
  // Ends the wait, so a second selection is ignored until UseChangeDominoPowerup is called again.
  isWaitingForChangeDomino_ = false;
}

void Player::DropTile() {
  if (view_ != nullptr) view_->DropTiles(tiles_);
}

std::unique_ptr<Player> Player::CreatePlayerClone() const {
  // The constructor with the bot flag is protected and out of reach for std::make_unique, hence
  // the plain `new`. Only the total is copied; the hand and round points start empty and the view
  // is unset until SetHand.
  auto clone = std::unique_ptr<Player>(new Player(playerId_, nullptr, false));
  clone->points_ = points_;
  return clone;
}

std::unique_ptr<Player> Player::CreateOpponentClone() const {
  // The clone points to the same OpponentData, so the name and picture already drawn stay in
  // place.
  auto clone = std::unique_ptr<Player>(new Player(playerId_, opponentData_, true));
  clone->points_ = points_;
  return clone;
}

}  // namespace opponents
