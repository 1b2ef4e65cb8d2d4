/*
 * Keeps the undealt values of a round in one ordered vector and hands them out at random or by
 * their ends. A drawn value leaves the vector in the same call, so it cannot be drawn again unless
 * it is put back. Some lookups go by ends and others by object, and the two are not
 * interchangeable.
 */
#include "rules/deck.hpp"

#include <algorithm>
#include <string>
#include <utility>

namespace rules {

Deck::Deck(engine::Random& random) : random_(random) { InitDeck(); }

void Deck::InitDeck() {
  for (int i = 0; i <= 6; ++i) {
    for (int j = 0; j <= 6; ++j) {
      auto tile = MakeTile(i, j);
      // All 49 ordered pairs are tried and 28 stay in an empty deck: 1-0 is dropped because 0-1 is
      // already there.
      if (!IsDuplicate(*tile)) tilesInDeck_.push_back(std::move(tile));
    }
  }
}

bool Deck::IsDuplicate(const TileValue& tile) const {
  return std::ranges::any_of(tilesInDeck_, [&](const TileRef& own) { return own->HasEndsOf(tile); });
}

std::vector<TileRef> Deck::DrawTilesFromDeck(int amount) {
  std::vector<TileRef> drawn;
  for (int attempt = 0; attempt < amount && !tilesInDeck_.empty(); ++attempt) {
    drawn.push_back(DrawTileFromDeck());
  }
  return drawn;
}

TileRef Deck::DrawTileFromDeck() {
  // The upper bound has to be exclusive, since an index equal to the count would point past the
  // end.
  auto at = tilesInDeck_.begin() + random_.Range(0, TilesInDeckCount());
  TileRef tile = std::move(*at);
  tilesInDeck_.erase(at);
  return tile;
}

TileRef Deck::GetTile(const TileValue& tile) {
  auto at = std::ranges::find_if(tilesInDeck_, [&](const TileRef& own) { return own->HasEndsOf(tile); });
  if (at == tilesInDeck_.end()) return nullptr;
  TileRef own = std::move(*at);
  tilesInDeck_.erase(at);
  return own;
}

void Deck::RemoveTileFromDeck(const TileRef& tile) {
  // Compares references, so another object with the same ends removes nothing; GetTile is the one
  // that matches by ends.
  if (tile) std::erase(tilesInDeck_, tile);
}

void Deck::AddTileToDeck(TileRef tile) {
  if (tile && !Contains(tile)) tilesInDeck_.push_back(std::move(tile));
}

bool Deck::Contains(const TileRef& tile) const { return std::ranges::find(tilesInDeck_, tile) != tilesInDeck_.end(); }

// Sorting by fresh random keys; the position breaks the (unlikely) ties so the sort stays stable.
void Deck::RandomizeDeckOrder() {
  std::vector<std::pair<std::string, size_t>> keys;
  keys.reserve(tilesInDeck_.size());
  for (size_t i = 0; i < tilesInDeck_.size(); ++i) keys.emplace_back(random_.Guid(), i);
  std::ranges::sort(keys);
  std::vector<TileRef> shuffled;
  shuffled.reserve(keys.size());
  for (const auto& [key, index] : keys) shuffled.push_back(std::move(tilesInDeck_[index]));
  tilesInDeck_ = std::move(shuffled);
}

}  // namespace rules
