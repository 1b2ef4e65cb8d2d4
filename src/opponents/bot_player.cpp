/*
 * Plays a computer seat's turn: it waits briefly, chooses a tile and lays it, or draws from the
 * boneyard until something fits. The difficulty controller decides, move by move and draw by draw,
 * whether the seat plays by the AILogic rules and whether a draw is lucky. The turn steps are
 * coroutines, so the match can move on while they wait; a cancellation token and a check that the
 * turn is still current guard against acting too late.
 */
#include "opponents/bot_player.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/task/frame_loop.hpp"
#include "opponents/ai_logic.hpp"
#include "opponents/difficulty_controller.hpp"

namespace opponents {
namespace {

constexpr int kBeforeMoveMs = 150;
constexpr int kAfterDrawMs = 100;
constexpr int kAfterShakeMs = 250;
constexpr float kDrawFlight = 0.5f;
constexpr float kDrawFlightDelay = 0.5f;
constexpr float kTakeSoundDelay = 0.2f;
// After this many draws of tiles that do not fit, every draw takes one that does.
constexpr int kUnluckyDrawsBeforeHelp = 5;
constexpr const char* kPlainMoveText = "Mistake made - Random move";

// An empty check counts as current, so callers with no turn to watch can leave it out.
bool Current(const TurnCheck& stillCurrent) { return !stillCurrent || stillCurrent(); }

// The tile's end that meets the end at `dir` is covered; its other end stays open.
int SumAfterPlacing(const rules::TileValue& tile, rules::EDirection dir, const rules::Table& table) {
  // The tile has to fit at `dir`, because the right end is taken as meeting whenever the left does
  // not. With a sum of 8, laying 3-5 on a 3 gives 8 - 3 + 5 = 10.
  const bool leftMeets = table.CheckIfLeftIsMatchingSuit(tile, dir);
  const int meeting = rules::Pips(leftMeets ? tile.leftEnd : tile.rightEnd);
  const int open = rules::Pips(leftMeets ? tile.rightEnd : tile.leftEnd);
  return table.SumOfAllEnds() - meeting + open;
}

}  // namespace

BotPlayer::BotPlayer(int id, OpponentData* data, engine::Random& random, foundation::AudioController* audio)
    : Player(id, data, true), random_(random), audio_(audio) {}

// A difficult move gets both a tile and an end to lay it on. A plain move takes a fitting tile
// with no end chosen.
BotPlayer::Move BotPlayer::ChooseMove(rules::EMode mode, Hand hand, const rules::Table& table,
                                      DifficultyController& difficulty) {
  if (difficulty.IsOpponentDifficultMove()) {
    auto tile = AILogic::GetTileForNextMove(mode, hand, table);
    if (!tile) return {};
    return {tile, CheckBestTilePlacement(*tile, table)};
  }
  if (AILogic::DebugListening()) AILogic::SendDebug(kPlainMoveText);
  engine::log::Debug("AI", "{}", kPlainMoveText);
  // The qualifier is needed because the member function of the same name, used in
  // DrawFromBoneyard, would hide the free one.
  return {opponents::CheckIfMoveAvailable(hand, table), rules::EDirection::NotSet};
}

// Tries the four directions in a fixed order and keeps the largest sum that is a multiple of five.
// If north gives 10 and west 15, west wins; on equal sums the earlier direction stays. NotSet
// means that no placement scores.
rules::EDirection BotPlayer::CheckBestTilePlacement(const rules::TileValue& tile, const rules::Table& table) {
  using rules::EDirection;
  EDirection best = EDirection::NotSet;
  int bestSum = 0;
  for (EDirection dir : {EDirection::North, EDirection::East, EDirection::South, EDirection::West}) {
    if (!table.IsMatchPossible(tile, dir)) continue;
    const int sum = SumAfterPlacing(tile, dir, table);
    if (sum != 0 && sum % 5 == 0 && sum > bestSum) {
      best = dir;
      bestSum = sum;
    }
  }
  return best;
}

rules::TileRef BotPlayer::PickBoneyardTile(const rules::Deck& deck, const rules::Table& table, bool lucky,
                                           int& unluckyDraws) {
  // The count starts at 0, so five unlucky draws pass and from the sixth on a fitting tile is
  // sought.
  const bool wantFit = lucky || unluckyDraws >= kUnluckyDrawsBeforeHelp;
  // An unlucky draw counts even when every boneyard tile fits and a random draw decides.
  if (!wantFit) ++unluckyDraws;
  const auto& tiles = deck.GetTiles();
  // An unlucky draw deliberately looks for a tile that does not fit. Null means that no tile of
  // the wanted kind is left, and the caller then draws from the deck instead.
  auto found =
      std::ranges::find_if(tiles, [&](const rules::TileRef& tile) { return table.IsMatchPossible(tile) == wantFit; });
  return found == tiles.end() ? nullptr : *found;
}

engine::Task<rules::TileRef> BotPlayer::MakeMove(rules::EMode mode, TilesController* tiles,
                                                 DifficultyController* difficulty, engine::CancellationToken token,
                                                 TurnCheck stillCurrent) {
  try {
    co_await engine::Delay(kBeforeMoveMs, token);
  } catch (const engine::OperationCancelled& cancelled) {
    // The match was left: the move is not laid.
    engine::log::Info("AI", "Operation cancelled: {}", cancelled.what());
    co_return nullptr;
  }
  // The turn may have ended during the wait, so it is checked again before anything is laid. The
  // move is chosen only now, from the hand and table as they stand after the wait.
  if (!Current(stillCurrent)) co_return nullptr;
  Move move = ChooseMove(mode, Tiles(), tiles->GetTable(), *difficulty);
  if (!move.tile) co_return nullptr;
  tiles->AddToTable(*this, move.tile, move.direction);
  co_return move.tile;
}

// Shakes a tile or two in the hand as if the seat were thinking; no tile is moved. It does nothing
// for a hand of fewer than two tiles, and otherwise skips about half of the calls.
engine::Task<> BotPlayer::SimulateMove(TilesController*, engine::CancellationToken token) {
  if (Tiles().size() < 2 || random_.Range(0, 4) < 2) co_return;
  try {
    co_await engine::Delay(random_.Range(250, 550), token);
    int lastIndex = -1;
    // The bound is drawn anew at every test, so a second attempt runs half of the time.
    for (int i = 0; i < random_.Range(1, 3); ++i) {
      // Read again on each attempt, since the hand can change during the waits. The range check
      // below covers a hand that has since become empty.
      const int last = static_cast<int>(Tiles().size()) - 1;
      const int a = random_.Range(0, last);
      const int b = random_.Range(0, last);
      // The smaller of two draws favours tiles near the start of the hand.
      const int index = std::min(a, b);
      if (index == lastIndex) continue;
      lastIndex = index;
      if (index < 0 || index >= static_cast<int>(Tiles().size())) continue;
      if (HandView() != nullptr) HandView()->Shake(*Tiles()[static_cast<size_t>(index)], 0);
      co_await engine::Delay(kAfterShakeMs, token);
    }
  } catch (const engine::OperationCancelled& cancelled) {
    engine::log::Info("AI", "Operation cancelled: {}", cancelled.what());
  }
}

// Draws one tile at a time until the hand holds one that fits, and returns that tile without
// laying it. The result is null when the boneyard runs out or the turn is no longer current.
// Unlike in MakeMove, a cancellation is not caught here and reaches the awaiting caller.
engine::Task<rules::TileRef> BotPlayer::DrawFromBoneyard(int* opponentBonesFromBoneyard, TilesController* tiles,
                                                         rules::Deck* deck, DifficultyController* difficulty,
                                                         engine::CancellationToken token, TurnCheck stillCurrent) {
  // Lives for one call, so the help after repeated unlucky draws starts afresh each time the seat
  // has to draw.
  int unluckyDraws = 0;
  while (deck->TilesInDeckCount() > 0 && Current(stillCurrent)) {
    // Counts tiles drawn, not turns; the caller may pass null if it keeps no count.
    if (opponentBonesFromBoneyard != nullptr) ++*opponentBonesFromBoneyard;
    const rules::Table& table = tiles->GetTable();
    const bool lucky = difficulty->IsOpponentBoneyardLuckyDraw();
    rules::TileRef tile = PickBoneyardTile(*deck, table, lucky, unluckyDraws);
    if (tile) {
      tiles->TakeFromBoneyard(*deck, tile);
    } else {
      auto drawn = tiles->DrawTilesFromDeck(*deck, 1);
      if (drawn.empty()) break;
      tile = drawn.front();
    }
    co_await DrawOne(std::move(tile), token);
    if (auto fitting = CheckIfMoveAvailable(tiles->GetTable())) co_return fitting;
  }
  co_return nullptr;
}

engine::Task<> BotPlayer::DrawOne(rules::TileRef tile, engine::CancellationToken token) {
  // The tile joins the hand before its flight, so the hand already holds it if the wait is
  // cancelled midway.
  AddTilesToHand({tile});
  co_await FlyAndSortTilesInHand({tile}, token, kDrawFlight, kDrawFlightDelay, true);
  co_await engine::Delay(kAfterDrawMs, token);
  if (audio_ != nullptr) audio_->PlayDominoTake(kTakeSoundDelay);
}

// Carries over the id, opponent data, random source, audio and points. The tiles in hand are not
// copied here.
std::unique_ptr<Player> BotPlayer::CreateOpponentClone() const {
  auto clone = std::make_unique<BotPlayer>(Id(), GetOpponentData(), random_, audio_);
  clone->SetPoints(Points());
  return clone;
}

}  // namespace opponents
